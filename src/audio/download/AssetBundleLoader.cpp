/*
 * Gets the audio bundle onto the phone and its clips into memory. DownloadAudioFiles starts a
 * chain of tasks that tries the cache, asks the user, sends the request, watches its progress
 * frame by frame and hands the result to BundleCache. From cache or download, the clips are in
 * audioClips before OnDownloadComplete is raised, which the channel pools wait for. Faults lead to
 * a question or to Reconnect, which counts down and runs the chain anew until the attempts run
 * out. The flags filesDownloaded, alreadyAsked and interrupted decide which steps a repeated run
 * leaves out.
 */
#include "audio/download/AssetBundleLoader.h"

#include <algorithm>

#include <fmt/core.h>

#include "account/server/CheckInternetConnection.h"
#include "account/session/Profile.h"
#include "audio/download/DownloadSize.h"
#include "engine/scene/Singleton.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/popups/PopUpPanel.h"
#include "platform/Sound.h"

namespace audio {
namespace {

using Fault = BundleCache::Outcome::Fault;

constexpr int CACHE_VERSION = 1;
constexpr double BYTES_PER_MEGABYTE = 1e6;
// The progress watch gives up after 60 seconds without a change, the HTTP client after twice that,
// 120.
constexpr int STALL_SECONDS = 60;
constexpr int COUNTDOWN_SECONDS = 5;

TaskOf<bool> ProbeInternet() {
    const int result = co_await CheckInternetConnection::instance->PingServer();
    co_return result == CheckInternetConnection::REACHABLE;
}

Task QuitWithNotice() {
    PopUpPanel::instance->ShowPopUp("ClosingAppPrompt", false);
    co_await Seconds(1.5f);
    Quit();
}

}  // namespace

void AssetBundleLoader::OnCreate() {
    if (KeepFirstCopy(Instance, *this)) platform = "a";
}

void AssetBundleLoader::OnEnable() {
    CloseAllPanels();
    reconnectAttempts = 0;
}

void AssetBundleLoader::DownloadAudioFiles() {
    // A repeated call does nothing during a download or after a successful one.
    if (!filesDownloaded && !IsDownloading()) Restart(downloadTask, DownloadAudioFilesTask());
}

std::shared_ptr<const platform::AudioClip> AssetBundleLoader::FetchAudioFile(const std::string& name) const {
    const auto found = std::ranges::find(audioClips, name, &platform::AudioClip::Name);
    return found == audioClips.end() ? nullptr : *found;
}

Clips AssetBundleLoader::FetchAudioFiles(const std::vector<std::string>& names) const {
    Clips clips;
    // A missing clip gives null, so the result keeps the length and order of the names.
    for (const std::string& name : names) clips.push_back(FetchAudioFile(name));
    return clips;
}

void AssetBundleLoader::StartReconnect() {
    // The watch is stopped first, or it could notice the lost connection too and restart the
    // reconnect.
    progressTask.Stop();
    ReconnectBecause("UI_NoInternet");
}

void AssetBundleLoader::TogglePanel(const Object& obj) {
    if (obj.IsActive()) return;
    // Panels are matched by name, so one call shows the wanted panel and hides those with other
    // names. A panel that is not in parentPanel is not shown.
    for (const Ref<Object>& panel : parentPanel) panel->SetActive(panel->Name() == obj.Name());
}

void AssetBundleLoader::CloseAllPanels() {
    for (const Ref<Object>& panel : parentPanel) panel->SetActive(false);
}

void AssetBundleLoader::UnloadFetchedFiles() {
    bundleRequest.reset();
    ClearCache();
}

void AssetBundleLoader::ClearCache() const {
    // The present key is spared, so a bundle that was just admitted survives the clean-up after a
    // download.
    BundleCache::ClearAllBut(Key());
}

void AssetBundleLoader::DelayCloseApplication() {
    Restart(delayCloseApplicationTask, QuitWithNotice());
}

Task AssetBundleLoader::DownloadAudioFilesTask() {
    const Profile& profile = *Profile::instance;
    // With appName "app", platform "a" and asset bundle version 12 this gives "app_a_12". The name
    // is part of both the URL and the cache key, so a new asset bundle version is looked up and
    // downloaded apart from the old one.
    name = fmt::format("{}_{}_{}", appName, platform, profile.Versions().assetBundleVersion);
    path = profile.AssetBundleUrl() + name;
    BundleCache::AdoptFormerFile(Key(), path);
    co_await NextFrame();

    // After a broken download the cache is passed over, and the bundle is fetched again.
    if (BundleCache::IsCached(Key()) && !(attemptedDownload && interrupted)) {
        co_await LoadFromCache();
        if (filesDownloaded) co_return;
        // Only a damaged bundle is gone: the user may try one that the phone cannot read for now again.
        if (BundleCache::IsCached(Key())) co_return OfferToReadAgain();
    }
    // A reconnect after the user has agreed goes straight to the download, without the question.
    if (alreadyAsked) co_return RestartDownload();
    co_await AskToDownload("UI_AdditionalResources");
}

Task AssetBundleLoader::LoadFromCache() {
    TaskOf<BundleCache::Outcome> loading = BundleCache::Load(Key());
    filesDownloaded = co_await PopulateAudioList(std::move(loading)) == Fault::NONE;
    // Listeners fetch clips in answer to this event, so audioClips must be filled by now.
    if (filesDownloaded) OnDownloadComplete.Raise();
}

void AssetBundleLoader::OfferToReadAgain() {
    PopUpPanel::instance->ShowPopUp(
        PopUpPanel::OneButton{.message = "Popup_AudioUnreadable",
                              .okCallback = [this] { Restart(downloadTask, ReadAgain()); },
                              .buttonText = "Btn_Retry"});
}

void AssetBundleLoader::OfferToReadAgainOrClose() {
    CloseOverlay();
    PopUpPanel::instance->ShowPopUp(
        PopUpPanel::YesNo{.message = "Popup_AudioCannotBeKept",
                          .okCallback = [this] { Restart(downloadTask, ReadAgain()); },
                          .cancelCallback = [this] { DelayCloseApplication(); },
                          .buttonOkText = "Btn_Retry",
                          .buttonCancelText = "Btn_Close"});
}

bool AssetBundleLoader::TellsOfTooLittleRoom() {
    // A size that is unknown or zero cannot be weighed, so the download goes ahead.
    if (downloadBytes <= 0 || BundleCache::MakeRoomFor(Key(), downloadBytes)) return false;
    OfferToTryAgainWithRoomOrClose();
    return true;
}

void AssetBundleLoader::OfferToTryAgainWithRoomOrClose() {
    CloseOverlay();
    PopUpPanel::instance->ShowPopUp(
        PopUpPanel::YesNo{.message = WithSize(Localized("Popup_AudioNeedsRoom"), DownloadSize()),
                          .okCallback = [this] { RestartDownload(); },
                          .cancelCallback = [this] { DelayCloseApplication(); },
                          .buttonOkText = "Btn_Retry",
                          .buttonCancelText = "Btn_Close"});
}

/// Once more from the cache, with no download. Where it still fails, the user may download it anew or close.
Task AssetBundleLoader::ReadAgain() {
    PopUpPanel::instance->ShowPopUp("Popup_PleaseWait", false);
    co_await LoadFromCache();
    if (filesDownloaded) co_return PopUpPanel::instance->HidePopUp();
    co_await AskToDownload(BundleCache::IsCached(Key()) ? "UI_AudioStillUnreadable"
                                                        : "UI_AdditionalResources");
}

Task AssetBundleLoader::AskToDownload(const char* questionKey) {
    PopUpPanel::instance->ShowPopUp("Popup_PleaseWait", false);
    // Input stays blocked while the server is asked, and must be released before the question
    // appears, or nobody could answer it.
    Profile::instance->OnBlockInput.Raise(true);
    const bool hasInternet = co_await ProbeInternet();
    if (hasInternet) co_await LearnSize();
    Profile::instance->OnBlockInput.Raise(false);
    co_await Seconds(0.5f);
    alreadyAsked = true;
    if (TellsOfTooLittleRoom()) co_return;

    const auto decline = [this] {
        bundleRequest.reset();
        DelayCloseApplication();
        // A later DownloadAudioFiles will then put the question again instead of downloading
        // unasked.
        alreadyAsked = false;
    };
    PopUpPanel::instance->ShowPopUp(
        PopUpPanel::YesNo{.message = WithSize(Localized(questionKey), DownloadSize()),
                          .sprite = questionPicture,
                          .okCallback = [this] { RestartDownload(); },
                          .cancelCallback = decline});
}

void AssetBundleLoader::RestartDownload() {
    // The download has a slot of its own because this may be called from within downloadTask,
    // which must not replace itself.
    Restart(startDownloadTask, StartDownload());
}

Task AssetBundleLoader::LearnSize() {
    downloadBytes = co_await GetFileSize(path);
}

Task AssetBundleLoader::StartDownload() {
    // As after a question that was asked offline: the room cannot be weighed without the size.
    if (downloadBytes <= 0) co_await LearnSize();
    if (TellsOfTooLittleRoom()) co_return;
    LogDebug("Downloading {}", path);
    // The client must outwait the progress watch, which has its own answer to a stall.
    bundleRequest = Device().http.Send(
        {.url = path, .sizeLimit = BundleCache::LARGEST_BUNDLE, .stallSeconds = 2 * STALL_SECONDS});
    ClearCache();
    // The request is already under way during this probe. With no connection it is dropped again
    // and OnDownloadFailed is raised, with no countdown.
    const bool hasInternet = co_await ProbeInternet();
    if (hasInternet) {
        loaderUIPanel->SetActive(true);
        co_return Restart(progressTask, DownloadProgress());
    }
    bundleRequest.reset();
    ShowStatus("UI_NoInternet");
    co_await Seconds(0.5f);
    OnDownloadFailed.Raise();
}

Task AssetBundleLoader::DownloadProgress() {
    attemptedDownload = true;
    interrupted = false;
    TogglePanel(*downloadPanel);
    ShowStatus("UI_WaitDownload");

    float previous = 0;
    float stallTimer = STALL_SECONDS;
    // The request is looked at anew each frame, since UnloadFetchedFiles or a declined question
    // may have reset it in between.
    while (bundleRequest && !bundleRequest->IsDone()) {
        if (!CheckInternetConnection::instance->HasInternet()) co_return ReconnectBecause("UI_NoInternet");
        const float progress = bundleRequest->Progress();
        ShowProgress(progress);
        // Any change in progress restores the full 60 seconds. At 30 frames a second, a little
        // over 1800 equal frames in a row count as a stall.
        stallTimer = progress == previous ? stallTimer - FrameTime() : STALL_SECONDS;
        previous = progress;
        if (stallTimer < 0) co_return ReconnectBecause("UI_CheckInternet");
        co_await NextFrame();
    }
    co_await FinishDownload();
}

Task AssetBundleLoader::FinishDownload() {
    const bool isWhole = bundleRequest && bundleRequest->Response().Succeeded();
    if (isWhole) {
        ShowProgress(1);
    } else if (bundleRequest) {
        LogWarning("The download of {} failed: {}", path, bundleRequest->Response().error);
    }
    const bool hasInternet = co_await ProbeInternet();
    if (!hasInternet) co_return ReconnectBecause("UI_NoInternet");
    // The request is tested again because it may have been reset while the probe was awaited.
    if (!isWhole || !bundleRequest) co_return ReconnectBecause("UI_DownloadFailed");

    // Set ahead of the result so that a DownloadAudioFiles call during the admission starts no
    // second download. The fault then decides the real value.
    filesDownloaded = true;
    // The size has to be read before the request is moved into Admit.
    const std::size_t bytes = bundleRequest->Response().body.size();
    TaskOf<BundleCache::Outcome> admission = BundleCache::Admit(Key(), std::move(bundleRequest));
    const Fault fault = co_await PopulateAudioList(std::move(admission));
    filesDownloaded = fault == Fault::NONE;
    if (fault == Fault::STORAGE) co_return OfferToReadAgainOrClose();
    if (fault == Fault::NO_ROOM) {
        // The real byte count replaces the announced one, so the pop-up and the next weighing of
        // room use it.
        downloadBytes = static_cast<std::int64_t>(bytes);
        co_return OfferToTryAgainWithRoomOrClose();
    }
    if (fault == Fault::DAMAGED) co_return ReconnectBecause("UI_DownloadFailed");

    OnDownloadComplete.Raise();
    UnloadFetchedFiles();
    CloseOverlay();
}

TaskOf<Fault> AssetBundleLoader::PopulateAudioList(TaskOf<BundleCache::Outcome> loading) {
    ShowStatus("UI_WaitDownload");
    TogglePanel(*pleaseWaitPanel);
    BundleCache::Outcome outcome = co_await std::move(loading);
    // The old clips are replaced whatever the fault, so callers must go by the returned fault.
    audioClips = std::move(outcome.clips);
    pleaseWaitPanel->SetActive(false);
    co_return outcome.fault;
}

void AssetBundleLoader::ReconnectBecause(const std::string& statusKey) {
    ShowStatus(statusKey);
    Restart(reconnectTask, Reconnect());
}

Task AssetBundleLoader::Reconnect() {
    // Together with attemptedDownload, this makes the next run skip the cache.
    interrupted = true;
    UnloadFetchedFiles();
    downloadTask.Stop();
    // With a limit of 3, the first three failures each count down and retry, and the fourth gives
    // up.
    if (reconnectAttempts >= reconnectAttemptLimit) co_return co_await GiveUp();

    ++reconnectAttempts;
    co_await CountDownToReconnect();
    CloseOverlay();
    co_await Seconds(0.15f);
    Restart(downloadTask, DownloadAudioFilesTask());
}

Task AssetBundleLoader::CountDownToReconnect() {
    TogglePanel(*reconnectPanel);
    for (float elapsed = 0; elapsed < COUNTDOWN_SECONDS; elapsed += FrameTime()) {
        // The cast drops the fraction: 0.9 seconds in, the label shows 5, and at 4.2 it shows 1.
        // It never reaches 0, as the loop ends at 5 seconds.
        reconnecTtimerText->SetText(std::to_string(COUNTDOWN_SECONDS - static_cast<int>(elapsed)));
        co_await NextFrame();
    }
}

Task AssetBundleLoader::GiveUp() {
    ShowStatus("UI_ServerBusyTryAgain");
    co_await Seconds(2);
    PopUpPanel::instance->ShowPopUp(
        PopUpPanel::OneButton{.message = "UI_ServerBusyTryAgain", .okCallback = [] { Quit(); }});
    // The count starts afresh, so a later download has all its attempts again.
    reconnectAttempts = 0;
    CloseOverlay();
}

void AssetBundleLoader::ShowStatus(const std::string& key) {
    UseLocalizedFont(*feedbackText);
    feedbackText->SetText(Localized(key));
}

void AssetBundleLoader::ShowProgress(float progress) {
    progressImage->fillAmount = progress;
    // Progress runs from 0 to 1, so 0.425 is shown as 42.5%.
    downloadProgressText->SetText(
        fmt::format("{}: {:.1f}%", Localized("UI_DownloadProgress"), progress * 100));
    // The size label is hidden while the size is unknown, when DownloadSize gives -1.
    downloadSizeText->Owner().SetActive(DownloadSize() > 0);
    downloadSizeText->SetText(MegabytesText(DownloadSize()) + "MB");
}

void AssetBundleLoader::CloseOverlay() {
    CloseAllPanels();
    loaderUIPanel->SetActive(false);
}

float AssetBundleLoader::DownloadSize() const {
    // In millions of bytes: 42,500,000 gives 42.5.
    return downloadBytes < 0 ? -1 : static_cast<float>(downloadBytes / BYTES_PER_MEGABYTE);
}

BundleKey AssetBundleLoader::Key() const {
    // The name is set by DownloadAudioFilesTask, so the key stands for the present bundle only
    // after that has run.
    return {name, CACHE_VERSION};
}

}  // namespace audio
