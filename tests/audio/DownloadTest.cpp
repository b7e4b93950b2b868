/*
 * Follows the audio bundle from the question to the user, through download, checking and caching,
 * to the clips in memory. The Download fixture keeps one simulated device over several launches:
 * Launch rebuilds the scene and asks for the audio, and LaunchAndAccept also agrees to the
 * download. Tests damage the server's bundle, the cached file, the storage or the network in
 * between, then compare pop-ups, requests, cached files and completions. Completions start at zero
 * with each launch, whereas the network's records run on, so requests are compared with a count
 * taken earlier. The last tests cover the exercise cover, playback and the wording of the
 * download's size.
 */
#include <gmock/gmock.h>

#include "audio/download/DownloadSize.h"
#include "audio/download/ExerciseBlocker.h"
#include "audio/download/Playback.h"
#include "formats/Zip.h"
#include "platform/Files.h"
#include "support/Account.h"
#include "support/PopUps.h"
#include "support/Sounds.h"

namespace audio {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* BUNDLE_NAME = "maruva_a_1_4";
/// Where nothing answers, as for the stand-in server once it has had to take another port.
constexpr const char* OTHER_STORE = "http://127.0.0.1:8123/content/";
/// Worked out by an outside program: the 64-bit FNV-1a hashes of `BUNDLE_NAME`, and of its address in
/// `OTHER_STORE`, which named the file before.
constexpr const char* CACHED_FILE = "7c650ee2a3af624c-1.zip";
constexpr const char* FORMER_FILE_IN_OTHER_STORE = "d2f293c43d0dcfcc-1.zip";

// Stored without compression, a clip's bytes stand in the archive as they are, so a test can
// damage a chosen clip by its position.
std::string Stored(const std::vector<formats::ZipEntry>& entries) {
    return formats::WriteZip(entries, {.compression = formats::ZipCompression::Stored});
}

// Two clips with a text file between them. The order matters: tests expect Surf at index 0 and
// Bell at index 1, with the text file skipped.
std::string GoodBundle() {
    const std::string tone = support::ToneOgg(1);
    return Stored({{"Surf.ogg", tone}, {"notes.txt", "no clip"}, {"Bell.ogg", tone}});
}

class Download : public testing::Test, public support::Stage {
protected:
    Download() : Stage(support::AccountOptions()) {
        Build();
        device.server.OfferContent(BUNDLE_NAME, GoodBundle());
    }

    using Stage::Run;

    // Needed again after every relaunch, because popUp and loader must point into the new scene.
    void Build() {
        support::AddProfile(*this);
        popUp = support::AddPopUpPanel(*this);
        loader = Add<AssetBundleLoader>([](AssetBundleLoader& added) {
            Object& overlay = added.Owner().AddChild("Overlay");
            added.loaderUIPanel = overlay;
            // Each assignment yields the panel it has just set, so the list and the single fields
            // refer to the same three panels.
            added.parentPanel = {added.downloadPanel = overlay.AddChild("Progress"),
                                 added.pleaseWaitPanel = overlay.AddChild("Wait"),
                                 added.reconnectPanel = overlay.AddChild("Reconnect")};
            added.progressImage = overlay.AddChild("Bar").Add<Image>();
            for (Ref<Label>* label : {&added.feedbackText, &added.downloadProgressText,
                                      &added.downloadSizeText, &added.reconnecTtimerText}) {
                *label = overlay.AddChild("Label").Add<Label>();
            }
        });
        // Makes the count one per launch: a later launch that finds the clips expects 1, not 2.
        completions = 0;
        AssetBundleLoader::OnDownloadComplete.Add(*loader, [this] { ++completions; });
    }

    /// From the stand-in server's store, or another.
    void Launch(const std::string& store = "") {
        // Ends the running scene but keeps the device's files and network records, which is what
        // lets a test look at the next launch's cache.
        Relaunch();
        Build();
        // Has to come before the download is asked for, which needs the address.
        if (!store.empty()) Profile::instance->addresses.assetBundle = store;
        loader->DownloadAudioFiles();
        Run(1.5s);
    }

    // A failed ASSERT leaves just this helper; the calling test runs on.
    void LaunchAndAccept(const std::string& store = "") {
        Launch(store);
        ASSERT_TRUE(popUp->twoButtonOptions->IsActive());
        popUp->yesButton->onClick.Raise();
        Run(0.5s);
    }

    // Counts tries since the device was made, failed ones included, so tests with several launches
    // subtract an earlier value.
    int Downloads() const { return device.network.Count("GET", BUNDLE_NAME); }
    std::string Prompt() const { return popUp->GetPopupStatus() ? popUp->popUpText->Text() : ""; }
    std::string Folder() { return Device().files.DataFolder() + "/bundles/"; }
    std::vector<std::string> Cached() { return Device().files.List(Folder()); }

    Ref<PopUpPanel> popUp;
    Ref<AssetBundleLoader> loader;
    int completions = 0;
};

TEST_F(Download, TheNextLaunchTakesTheClipsFromTheCacheWithoutAQuestionOrARequest) {
    LaunchAndAccept();
    EXPECT_EQ(completions, 1);
    const std::size_t requests = device.network.Records().size();

    Launch();
    // Asking again with the clips already loaded does nothing more: completions stays at 1.
    loader->DownloadAudioFiles();
    Run(1s);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(popUp->ShowCount(), 0);
    // Not even the bundle's size is asked for when the cache holds it.
    EXPECT_EQ(device.network.Records().size(), requests);
    ASSERT_THAT(loader->audioClips, SizeIs(2));
    // The result follows the order of the names asked for. Names are matched by case, and one
    // without a clip gives null, as "bell" does here.
    EXPECT_THAT(loader->FetchAudioFiles({"Bell", "bell", "Surf"}),
                ElementsAre(loader->audioClips[1], nullptr, loader->audioClips[0]));
}

TEST_F(Download, ABadBundleIsNeitherKeptNorReportedAndCountsAsAnAttempt) {
    const std::string good = GoodBundle();
    const std::string tone = support::ToneOgg(1);
    std::string flipped = good;
    // The first clip's bytes follow a short header, so half the tone's size lands inside them. One
    // changed bit leaves the archive readable but breaks the clip's checksum.
    flipped[tone.size() / 2] ^= 1;
    // Cutting 40 bytes takes away the end of the archive's directory. In the last case the 17 MiB
    // of zeros shrink to very little when compressed, so it is the unpacked size that has to be
    // caught.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 40)},
        {"wrong checksum", flipped},
        {"no clips", Stored({{"notes.txt", "no clip"}})},
        {"a clip that does not open", Stored({{"Surf.ogg", tone}, {"Bell.ogg", "no sound"}})},
        {"a clip that is too large", formats::WriteZip({{"Surf.ogg", tone + std::string(17 << 20, '\0')}})},
    };
    for (const auto& [fault, bytes] : cases) {
        SCOPED_TRACE(fault);
        device.server.OfferContent(BUNDLE_NAME, bytes);
        LaunchAndAccept();
        EXPECT_TRUE(loader->reconnectPanel->IsActive());
        EXPECT_FALSE(loader->filesDownloaded || loader->HasClips());
        EXPECT_EQ(completions, 0);
        // A bundle is kept only once its check has passed; a bad one left here would be loaded at
        // the next launch.
        EXPECT_THAT(Cached(), IsEmpty());
    }

    device.server.OfferContent(BUNDLE_NAME, good);
    // No button is pressed: the six seconds let the reconnect countdown run out, and the retry
    // then finds the good bundle.
    Run(6s);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(loader->loaderUIPanel->IsActive());
}

TEST_F(Download, ADamagedCachedBundleIsEvictedAndFetchedAnew) {
    LaunchAndAccept();
    // Keeps the first 1,000 bytes, so the file is there under the right name but is no whole
    // archive.
    Device().files.Replace(Folder() + Cached().at(0), GoodBundle().substr(0, 1000));
    Launch();
    EXPECT_EQ(completions, 0);
    // The damaged file is gone before the user has answered, so the question that follows is the
    // one for a first download.
    EXPECT_THAT(Cached(), IsEmpty());

    popUp->yesButton->onClick.Raise();
    Run(1s);
    EXPECT_EQ(completions, 1);
}

TEST_F(Download, ACachedBundleThatCannotBeReadForNowIsReadAgainOnRequestWithoutADownload) {
    LaunchAndAccept();
    const std::vector<std::string> cached = Cached();
    ASSERT_THAT(cached, SizeIs(1));
    const std::size_t requests = device.network.Records().size();

    // As a worn card does, the phone fails to give the bundle's file, and only that.
    device.storage.FailReadsOf("/bundles/");
    Launch();
    EXPECT_EQ(Prompt(), "Popup_AudioUnreadable");
    EXPECT_EQ(completions, 0);
    // Unlike a damaged bundle, one that cannot be read for now is kept, since the fault may pass.
    EXPECT_EQ(Cached(), cached);

    device.storage.FailReadsOf("");
    // okButton reads the cached file again; with the storage working, that is enough, and no
    // request is made.
    popUp->okButton->onClick.Raise();
    Run(1s);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Prompt(), "");
    EXPECT_EQ(device.network.Records().size(), requests);
}

TEST_F(Download, ACachedBundleThatStillCannotBeReadIsDownloadedAnewOrTheAppCloses) {
    // Puts a folder that is not empty under the bundle's name: it cannot be read as a file, and a
    // file cannot simply be moved over it.
    const std::function<void(const std::string&)> folderInItsPlace = [&](const std::string& bundle) {
        Device().files.Delete(bundle);
        Device().files.CreateFolder(bundle + "/inside");
    };
    const struct {
        const char* fault;
        std::function<void(const std::string&)> make;
        bool accepts;
    } cases[] = {
        {"the storage fails its reads", [&](const auto&) { device.storage.FailReadsOf("/bundles/"); }, true},
        {"the storage fails its reads", [&](const auto&) { device.storage.FailReadsOf("/bundles/"); }, false},
        {"a folder in its place, which stays", folderInItsPlace, true},
    };
    for (const auto& [fault, make, accepts] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", fault, accepts ? "yes" : "no"));
        // Starts each case with no bundle, so that LaunchAndAccept is asked its question.
        Device().files.DeleteFolder(Folder());
        LaunchAndAccept();
        const std::vector<std::string> cached = Cached();
        const std::size_t requests = device.network.Records().size();
        const int downloads = Downloads();
        make(Folder() + cached.at(0));
        Launch();
        // The first message offers another read. That fails too, and the user is then asked
        // whether to download the bundle again.
        popUp->okButton->onClick.Raise();
        Run(1.5s);
        EXPECT_EQ(Prompt(), "UI_AudioStillUnreadable");
        EXPECT_EQ(device.network.Records().size(), requests + 2) << "the probe and the size";

        // The storage recovers before the answer, so in the storage cases the new bundle can be
        // read back and kept.
        device.storage.FailReadsOf("");
        (accepts ? popUp->yesButton : popUp->noButton)->onClick.Raise();
        Run(2s);
        EXPECT_EQ(completions, accepts ? 1 : 0);
        // Saying no closes the app, and the cached file stays for a later launch.
        EXPECT_EQ(IsRunning(), accepts);
        EXPECT_EQ(Downloads(), downloads + (accepts ? 1 : 0));
        EXPECT_EQ(Cached(), cached);
    }
}

TEST_F(Download, ADownloadThatThePhoneCannotKeepIsNotRetriedAndTheUserMayTryAgainOrClose) {
    for (const bool triesAgain : {true, false}) {
        SCOPED_TRACE(triesAgain ? "try again" : "close");
        Device().files.DeleteFolder(Folder());
        LaunchAndAccept();
        const std::vector<std::string> cached = Cached();
        const int downloads = Downloads();
        // From here on the phone can write a bundle but not read it back, so no download can be
        // checked.
        device.storage.FailReadsOf("/bundles/");
        Launch();
        // Trying again, first after the launch's message and then after a download that was not kept, reads
        // what the phone keeps, and asks before each download.
        for (const int attempt : {1, 2}) {
            SCOPED_TRACE(attempt);
            (attempt == 1 ? popUp->okButton : popUp->yesButton)->onClick.Raise();
            Run(1.5s);
            ASSERT_EQ(Prompt(), "UI_AudioStillUnreadable");
            popUp->yesButton->onClick.Raise();
            // Half a minute is ample for an automatic retry to show up; the count below allows for
            // the one download that the user agreed to.
            Run(30s);
            EXPECT_EQ(Downloads(), downloads + attempt);
            ASSERT_EQ(Prompt(), "Popup_AudioCannotBeKept");
            EXPECT_EQ(Cached(), cached);
        }

        // The bundle left in the cache is readable again, so this try loads it: completions
        // becomes 1 while the count of downloads stays at two.
        if (triesAgain) device.storage.FailReadsOf("");
        (triesAgain ? popUp->yesButton : popUp->noButton)->onClick.Raise();
        Run(2s);
        EXPECT_EQ(completions, triesAgain ? 1 : 0);
        EXPECT_EQ(IsRunning(), triesAgain);
        EXPECT_EQ(Downloads(), downloads + 2);
        // The pass that closes the app leaves the fault on; it is cleared here in either case.
        device.storage.FailReadsOf("");
    }
}

TEST_F(Download, APhoneWithoutRoomForTheBundleSaysSoAndDownloadsOnlyOnceThereIsRoom) {
    // In bytes, far less than the bundle needs.
    constexpr std::uint64_t TOO_LITTLE = 100;
    for (const bool knownBefore : {true, false}) {
        SCOPED_TRACE(knownBefore ? "the phone tells its room first" : "the room goes during the download");
        Device().files.DeleteFolder(Folder());
        const int downloads = Downloads();
        if (knownBefore) device.storage.LimitRoom(TOO_LITTLE);
        Launch();
        if (!knownBefore) {
            popUp->yesButton->onClick.Raise();
            // Set after the user has agreed but before any frame runs, so the shortage shows while
            // the download is under way and one request is counted.
            device.storage.LimitRoom(TOO_LITTLE);
            Run(1s);
        }
        const int tried = knownBefore ? 0 : 1;
        ASSERT_EQ(Prompt(), "Popup_AudioNeedsRoom");
        EXPECT_EQ(Downloads(), downloads + tried);
        // Whatever had been written before the room ran out must be gone, or it would take up the
        // little room there is.
        EXPECT_THAT(Cached(), IsEmpty());

        // Until room has been made, trying again says so at once.
        popUp->yesButton->onClick.Raise();
        Run(0.5s);
        EXPECT_EQ(Prompt(), "Popup_AudioNeedsRoom");
        // The second try sees the shortage beforehand, so it costs no request for the bundle.
        EXPECT_EQ(Downloads(), downloads + tried);

        device.storage.LimitRoom(1 << 20);
        popUp->yesButton->onClick.Raise();
        Run(1s);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Prompt(), "");
        EXPECT_EQ(Downloads(), downloads + tried + 1);
        EXPECT_THAT(Cached(), SizeIs(1));
        device.storage.LimitRoom(std::nullopt);
    }
}

TEST_F(Download, TheRoomThatADownloadNeedsCountsWhatItsClearingFrees) {
    // 1,000 bytes that the download clears: a bundle of a former version, or what a download left unchecked
    // when the app ended with it.
    const std::string former = "0123456789abcdef-1.zip";
    const std::string unchecked = std::string(CACHED_FILE) + ".unchecked";
    // With needed - 500 bytes free, clearing 1,000 leaves 500 to spare. With needed - 1500,
    // clearing leaves the room 500 bytes short.
    const std::size_t needed = GoodBundle().size();
    const struct {
        const char* room;
        std::string file;
        std::uint64_t freeBytes;
        bool fits;
    } cases[] = {
        {"enough once the former bundle has gone", former, needed - 500, true},
        {"too little even then", former, needed - 1500, false},
        {"enough once the unchecked download has gone", unchecked, needed - 500, true},
        {"too little even then", unchecked, needed - 1500, false},
    };
    for (const auto& [room, file, freeBytes, fits] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", file, room));
        Device().files.DeleteFolder(Folder());
        Device().files.CreateFolder(Folder());
        Device().files.Replace(Folder() + file, std::string(1000, 'x'));
        device.storage.LimitRoom(freeBytes);
        Launch();
        ASSERT_EQ(Prompt(), fits ? "UI_AdditionalResources" : "Popup_AudioNeedsRoom");
        // The former bundle goes even when the room is too little after all.
        EXPECT_FALSE(Device().files.Exists(Folder() + former));
        if (fits) {
            popUp->yesButton->onClick.Raise();
            Run(1s);
            EXPECT_EQ(completions, 1);
            // Neither the former bundle nor the unchecked file remains beside the new one.
            EXPECT_THAT(Cached(), ElementsAre(CACHED_FILE));
        }
        device.storage.LimitRoom(std::nullopt);
    }
}

TEST_F(Download, ADownloadWhoseSizeWasNotLearntOfflineLearnsItBeforeWeighingTheRoom) {
    // Asked offline, the question has no size, and the download that the user accepts finds no server.
    device.network.isOn = false;
    Launch();
    ASSERT_EQ(Prompt(), "UI_AdditionalResources");
    popUp->yesButton->onClick.Raise();
    Run(1s);
    // Counted after the offline try, which may have left a request of its own.
    const int downloads = Downloads();

    // Back online on a full phone, the menu fetches the audio.
    device.network.isOn = true;
    device.storage.LimitRoom(100);
    loader->DownloadAudioFiles();
    Run(2s);
    EXPECT_EQ(Prompt(), "Popup_AudioNeedsRoom");
    // The size is fetched first and compared with the room, so the shortage is found without
    // asking for the bundle itself.
    EXPECT_EQ(Downloads(), downloads);
    device.storage.LimitRoom(std::nullopt);
}

TEST_F(Download, AWriteThatFailsForAnotherReasonIsNoFullPhone) {
    Launch();
    popUp->yesButton->onClick.Raise();
    // The room is not limited here, so the failed write must lead to the message about keeping the
    // audio, not the one about room.
    device.storage.failsWrites = true;
    Run(1s);
    device.storage.failsWrites = false;
    EXPECT_EQ(Prompt(), "Popup_AudioCannotBeKept");
}

TEST_F(Download, ClearingRemovesOtherBundlesAndSparesTheLoadedOne) {
    LaunchAndAccept();
    const std::vector<std::string> loaded = Cached();
    ASSERT_THAT(loaded, SizeIs(1));
    Device().files.Replace(Folder() + "0123456789abcdef-1.zip", GoodBundle());
    // Removes the other bundle's file and leaves the one whose clips are in use.
    loader->UnloadFetchedFiles();
    EXPECT_EQ(Cached(), loaded);

    EXPECT_TRUE(BundleCache::IsCached({BUNDLE_NAME, 1}));
    // The version is part of what identifies a bundle, and so is the whole name: adding "_1" to it
    // must not match either.
    EXPECT_FALSE(BundleCache::IsCached({BUNDLE_NAME, 2}));
    EXPECT_FALSE(BundleCache::IsCached({std::string(BUNDLE_NAME) + "_1", 1}));
}

TEST_F(Download, ABundleIsFoundByItsNameAndVersionFromAnotherOriginAndSparedThere) {
    LaunchAndAccept();
    const std::vector<std::string> cached = Cached();
    const std::size_t requests = device.network.Records().size();

    // Nothing answers at this address, so completing at all shows that the cached file was found
    // by name and version.
    Launch(OTHER_STORE);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(popUp->ShowCount(), 0);
    EXPECT_EQ(device.network.Records().size(), requests);
    // The bundle in use must be recognised as such although it was downloaded from another
    // address.
    loader->ClearCache();
    EXPECT_EQ(Cached(), cached);
}

TEST_F(Download, ABundleCachedUnderItsAddressTakesItsNameOrGoesWithTheNextDownload) {
    const struct {
        const char* at;
        const char* store;
        bool isCachedByName;
        int downloads;
    } cases[] = {{"the same address", OTHER_STORE, false, 0},
                 {"the same address, beside the bundle under its name", OTHER_STORE, true, 0},
                 {"an address that has changed since", "", false, 1}};
    for (const auto& [at, store, isCachedByName, downloads] : cases) {
        SCOPED_TRACE(at);
        Device().files.DeleteFolder(Folder());
        Device().files.CreateFolder(Folder());
        // Named after the bundle's address in OTHER_STORE. Launching from there finds it and gives
        // it the new name, or drops it if that name is taken. Launching from another address
        // cannot match it, so the bundle is downloaded and the stray file cleared.
        Device().files.Replace(Folder() + FORMER_FILE_IN_OTHER_STORE, GoodBundle());
        if (isCachedByName) Device().files.Replace(Folder() + CACHED_FILE, GoodBundle());
        // Downloads adds up over the cases, so each one is measured from here.
        const int before = Downloads();
        Launch(store);
        if (downloads > 0) {
            ASSERT_TRUE(popUp->twoButtonOptions->IsActive());
            popUp->yesButton->onClick.Raise();
            Run(0.5s);
        }
        EXPECT_TRUE(loader->HasClips());
        EXPECT_EQ(Downloads(), before + downloads);
        EXPECT_THAT(Cached(), ElementsAre(CACHED_FILE));
    }
}

TEST_F(Download, ALargeBundleIsCheckedOverManyFramesAndLeavesNothingWhenTheAppEndsMeanwhile) {
    const std::string tone = support::ToneOgg(1);
    std::vector<formats::ZipEntry> entries;
    // Six hundred clips are too many to check within the half second that LaunchAndAccept runs, so
    // the app is still checking when it returns.
    for (int i = 0; i < 600; ++i) entries.push_back({std::to_string(i) + ".ogg", tone});
    device.server.OfferContent(BUNDLE_NAME, Stored(entries));
    LaunchAndAccept();
    EXPECT_TRUE(loader->pleaseWaitPanel->IsActive());
    loader->ClearCache();
    // Clearing in the middle of the check must spare the file being checked.
    EXPECT_THAT(Cached(), SizeIs(1));

    // Build is not called, so the unchecked file has to go without a loader in the new run.
    Relaunch();
    EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(Download, TheCoverOffersTheRetryAgainAfterAnotherPopUpTookItsPlace) {
    auto& cover = Add<ExerciseBlocker>();
    cover.CheckIfBlock();
    Run(1s);
    // Takes the place of the cover's pop-up without any of its buttons being pressed, so the cover
    // gets no answer.
    popUp->ShowPopUp("Something else");
    Run(1s);
    EXPECT_TRUE(popUp->GetPopupStatus());
    popUp->HidePopUp();
    Run(1s);

    // The cover must notice that its offer is no longer shown; if it remembered having asked, the
    // user would be left without a way to retry.
    cover.CheckIfBlock();
    Run(1s);
    EXPECT_TRUE(popUp->GetPopupStatus());
}

TEST_F(Download, PlaybackClosesItsPanelAndStepsThroughTheClipsInARing) {
    auto& playback = Add<Playback>([&](Playback& added) {
        added.loader = loader;
        added.source = Device().sound.MakeSource();
        added.closeButton = added.Owner().AddChild("Close").Add<Button>();
        added.feedbackText = added.Owner().AddChild("Feedback").Add<Label>();
    });
    int closings = 0;
    playback.closeButton->onClick.Add(playback, [&] { ++closings; });
    // Called before there are any clips, which has to be harmless.
    playback.NextSound();
    loader->DownloadAudioFiles();
    Run(1.5s);
    popUp->yesButton->onClick.Raise();
    Run(2s);
    // The panel closes by itself once the clips have arrived, and does so once.
    EXPECT_EQ(closings, 1);

    // With Surf and Bell loaded, stepping back from the first clip wraps round to Bell, and
    // stepping on from there wraps to Surf.
    playback.PreviousSound();
    EXPECT_EQ(playback.source->Clip()->Name(), "Bell");
    playback.NextSound();
    EXPECT_EQ(playback.source->Clip()->Name(), "Surf");
    EXPECT_TRUE(playback.source->IsPlaying());
}

TEST(DownloadSize, TheQuestionShowsTheSizeOrDropsItsBrackets) {
    // A size above zero replaces the @ with two decimals and grouped thousands; zero and -1 both
    // count as unknown and drop the brackets with their content. What surrounds them is then
    // tidied: one blank is left between words, none before a full stop or at the start, and a
    // doubled 、 becomes one. Full-width brackets are treated alike, and text without an @ stays as
    // it is, even with stray brackets.
    const struct {
        const char* question;
        float megabytes;
        const char* expected;
    } cases[] = {
        {"Audio (@ MB) now?", 12.345678f, "Audio (12.35 MB) now?"},
        {"@", 1234.5f, "1,234.50"},
        {"Audio (@ MB) now?", -1, "Audio now?"},
        {"音声、(@MB)、今", 0, "音声、今"},
        {"(@ MB) now", -1, "now"},
        {"音声（@ MB）を今", -1, "音声を今"},
        {"오디오(@ MB)가 이", -1, "오디오가 이"},
        {"audio(@ MB) on", -1, "audio on"},
        {"nagrań (@ MB). Pobrać", -1, "nagrań. Pobrać"},
        {"Audio) now (?", -1, "Audio) now (?"},
    };
    for (const auto& [question, megabytes, expected] : cases)
        EXPECT_EQ(WithSize(question, megabytes), expected);
}

}  // namespace
}  // namespace audio
