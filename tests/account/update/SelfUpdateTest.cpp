/*
 * Starts the app against a simulated device and release server, and checks what the user is asked
 * and whether the start goes on. Start holds the stage: Launch wires the components and runs until
 * the version answer has been handled, and LaunchInChina first puts a package and a forced release
 * on the server. The tests then press pop-up buttons through Choose and read the outcome from the
 * pop-up text, timesLetOn and the device's own records. The tests of links, package names and the
 * version label need no such start.
 */
#include <gtest/gtest.h>

#include "account/update/APKDownloader.h"
#include "account/update/UpdateLinks.h"
#include "account/update/VersionCheck.h"
#include "account/update/VersionLabels.h"
#include "support/Account.h"
#include "support/PopUps.h"

namespace account {
namespace {

using namespace std::chrono_literals;

const std::string FORCED = "Popup_ForcedUpdateRequiredDesc";
const std::string OPTIONAL = "Popup_UpdateRequiredDesc";
const std::string OFFLINE = "VersionCheckNoInternet";
const std::string RECONFIRM = "ReconfirmUpdateInstall";
// What Shown returns while no pop-up is open, so that one string comparison covers both being
// asked and being left alone.
const std::string NOTHING;
const std::string STORE = "https://store.example.com/app";

/// The start of the app, as far as the version check needs it.
struct Start : support::Stage {
    Start() : Stage(support::AccountOptions()) {}

    // The profile and its version check are wired by hand before any frame runs; the two seconds
    // at the end leave time for the request and its answer. The downloader has to exist as well,
    // since accepting an update in China hands over to it.
    void Launch(platform::UrlType urlType = platform::UrlType::Production, std::string storePage = STORE) {
        Add<APKDownloader>([](APKDownloader& downloader) {
            downloader.apkDownloadingPopup = downloader.Owner().AddChild("Panel");
            downloader.downloadProgressUI = downloader.apkDownloadingPopup->Add<Image>();
        });
        Profile& profile = support::AddProfile(*this);
        profile.urlType = urlType;
        profile.versionCheck = profile.Owner().Add<VersionCheck>();
        profile.versionCheck->profile = profile;
        profile.versionCheck->storePageUrl = std::move(storePage);
        // Counts how often the version check lets the start go on to the audio: 1 means passed, 0
        // means held at a question.
        profile.OnDownloadAudioFiles.Add(profile, [this] { ++timesLetOn; });
        Run(2s);
    }

    /// With a forced update to this package, which is named "Maruva-2.apk" on the server.
    void LaunchInChina(const std::string& package) {
        const std::string packages = device.files.AppFolder() + "/packages/";
        // Static, so the genuine package is parsed once and shared by later launches.
        static const auto installed = standins::ReadPackage(packages + "genuine.apk").value();
        // The running app is the genuine package whichever one the server offers, which is what
        // makes other-app.apk a mismatch in the tests below.
        device.phone.packages.runningApp = installed;
        const std::string link =
            device.server.OfferContent("Maruva-2.apk", device.files.Read(packages + package));
        // The link and the release have to be in place before Launch, which asks for the version
        // at once.
        device.server.SetRelease({.version = "2", .isForced = true, .apkUrl = link});
        Launch(platform::UrlType::ChineseProduction);
    }

    std::string Shown() const { return popUp.GetPopupStatus() ? popUp.popUpText->Text() : NOTHING; }
    // Counts requests, not finished files, so failed tries are included: five answers of 404 give
    // 5.
    int Downloads() const { return device.network.Count("GET", ".apk"); }
    std::string PackageFile() const { return device.files.DataFolder() + "/data/Maruva-2.apk"; }

    // The two seconds after the tap cover a whole round of failed downloads and retries, so tests
    // can check the final state straight away.
    void Choose(Ref<Button> button) {
        Tap(button->Owner());
        Run(2s);
    }

    PopUpPanel& popUp = support::AddPopUpPanel(*this);
    int timesLetOn = 0;
};

TEST(VersionCheck, TheAnswerDecidesWhichQuestionIsAsked) {
    // An empty version, the running version 1.0.0 (even inside extra quotes) and a body of the
    // wrong shape all let the start go on. The 100,000 open brackets make sure that deep nesting
    // is survived too. A newer version still raises the question when its apkUrl is not a string,
    // and the statuses 426, 202 and 500 force the update whatever the body says.
    const struct {
        int status;
        std::string body, question;
    } cases[] = {
        {200, "{}", NOTHING},
        {200, R"({"versionToUpdate":{"applicationVersion":""}})", NOTHING},
        {200, R"({"versionToUpdate":{"applicationVersion":"\"1.0.0\""}})", NOTHING},
        {200, R"({"versionToUpdate":[]})", NOTHING},
        {200, std::string(100'000, '['), NOTHING},
        {200, R"({"versionToUpdate":{"applicationVersion":"1.0.1","apkUrl":7}})", OPTIONAL},
        {426, R"({"versionToUpdate":{"applicationVersion":"1.0.1"}})", FORCED},
        {202, "{}", FORCED},
        {500, "<html>", FORCED},
    };
    for (const auto& [status, body, question] : cases) {
        // Cut to 80 characters, or the body of 100,000 brackets would flood the failure message.
        SCOPED_TRACE(std::to_string(status) + body.substr(0, 80));
        Start start;
        start.device.server.AnswerWith(API_CHECKVERSION, status, body);
        start.Launch();
        EXPECT_EQ(start.Shown(), question);
        EXPECT_EQ(start.timesLetOn, question == NOTHING ? 1 : 0);
        // One request per start: no status in the table, not even 500, makes the check ask again
        // by itself.
        EXPECT_EQ(start.device.network.Count("GET", "applicationValidation?application=maruva&version=1.0.0"),
                  1);
    }
}

TEST(VersionCheck, ALostAnswerCanBeAskedForAgain) {
    Start start;
    start.device.server.SetRelease({.version = "2", .isForced = true});
    // The cut applies to one connection, so the second request gets the forced release through.
    start.device.server.CutConnections(API_CHECKVERSION, standins::Cut::Midway, 1);
    start.Launch();
    EXPECT_EQ(start.Shown(), OFFLINE);
    // In the offline pop-up it is noButton that asks the server again.
    start.Choose(start.popUp.noButton);
    EXPECT_EQ(start.Shown(), FORCED);
    EXPECT_EQ(start.timesLetOn, 0);
}

TEST(VersionCheck, AStorePageThatNeverOpensStrandsNobodyAndExcusesNoForcedUpdate) {
    for (const bool isForced : {false, true}) {
        for (const bool isSecure : {false, true}) {
            Start start;
            // The app never loses focus to the browser, so it cannot wait for the user's return as
            // a sign that the page was opened.
            start.device.phone.browser.takesFocus = false;
            start.device.server.SetRelease({.version = "2", .isForced = isForced});
            start.Launch(platform::UrlType::Production, isSecure ? STORE : "http://store.example.com");
            // A forced update is confirmed with okButton, an optional one accepted with yesButton.
            start.Choose(isForced ? start.popUp.okButton : start.popUp.yesButton);
            start.Run(2s);
            // A focus that comes late after all changes nothing.
            start.device.events.Post(platform::FocusEvent{true});
            start.Run(1s);

            // A store page with plain http is not opened at all, yet the outcome for the user is
            // the same as for a page that fails to appear.
            EXPECT_EQ(start.device.phone.browser.opened.size(), isSecure ? 1u : 0u);
            // An optional update gives way and the start goes on once; a forced one puts its
            // question back and keeps holding the start.
            EXPECT_EQ(start.Shown(), isForced ? FORCED : NOTHING);
            EXPECT_EQ(start.timesLetOn, isForced ? 0 : 1);
        }
    }
}

TEST(VersionCheck, ChinaOpensTheStoreWithoutASecurePackageLink) {
    for (const char* link : {"", "http://downloads.example.com/Maruva.apk"}) {
        Start start;
        start.device.server.SetRelease({.version = "2", .apkUrl = link});
        start.Launch(platform::UrlType::ChineseProduction);
        start.Choose(start.popUp.yesButton);
        // Without a usable package link the user is sent to the store page, with the app's id
        // appended as a query.
        EXPECT_EQ(start.device.phone.browser.opened, std::vector{STORE + "?id=com.brelin.maruva2"});
        EXPECT_EQ(start.Logged("Unable to get download link."), 1);
        EXPECT_EQ(start.Downloads(), 0);
    }
}

TEST(APKDownloader, OutlastsFourFailedDownloadsAndSendsNoServerHeaders) {
    Start start;
    start.LaunchInChina("genuine.apk");
    // The first four requests get 503, so the fifth and last try is the one that fetches the
    // package.
    start.device.server.AnswerWith("content/Maruva-2.apk", 503, "", 4);
    start.Choose(start.popUp.okButton);

    EXPECT_EQ(start.Shown(), RECONFIRM);
    EXPECT_EQ(start.device.phone.installer.offered, std::vector{start.PackageFile()});
    // The package download is the last request of this test, so the newest record is the one to
    // look at. A single header shows that nothing meant for the app's own server went along.
    const HttpHeaders& headers = start.device.network.Records().back().request.headers;
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0].first, "User-Agent");
}

TEST(APKDownloader, GivesUpAfterFiveFailuresOfAnyKind) {
    // In order: the server answers 404, the installer does not start, the package belongs to
    // another app, and the file is no package at all. The downloaded file stays in just the second
    // case, where the package itself was good; a package that fails its check is deleted.
    const struct {
        std::string package;
        bool downloads, installerStarts, fileStays;
    } cases[] = {
        {"genuine.apk", false, true, false},
        {"genuine.apk", true, false, true},
        {"other-app.apk", true, true, false},
        {"genuine/AndroidManifest.xml", true, true, false},
    };
    for (const auto& [package, downloads, installerStarts, fileStays] : cases) {
        SCOPED_TRACE(package);
        Start start;
        start.LaunchInChina(package);
        // No count is given, so the 404 holds for all five tries.
        if (!downloads) start.device.server.AnswerWith("content/Maruva-2.apk", 404);
        start.device.phone.installer.isAvailable = installerStarts;
        start.Choose(start.popUp.okButton);

        EXPECT_EQ(start.Downloads(), 5);
        EXPECT_EQ(start.Shown(), FORCED);
        EXPECT_TRUE(start.device.phone.installer.offered.empty());
        EXPECT_EQ(start.device.files.Exists(start.PackageFile()), fileStays);
    }
}

TEST(APKDownloader, APackageThatCannotBeSavedIsAFailedDownloadThatNoEarlierFileStandsIn) {
    Start start;
    start.LaunchInChina("genuine.apk");
    const std::string earlier = start.device.files.AppFolder() + "/packages/genuine.apk";
    start.device.files.CreateFolder(start.device.files.DataFolder() + "/data");
    // A genuine package already lies at the target path. If a failed write went unnoticed, this
    // file would pass the check and be offered to the installer.
    start.device.files.Replace(start.PackageFile(), start.device.files.Read(earlier));
    // Set after the earlier file has been written, because that write has to succeed.
    start.device.storage.failsWrites = true;
    start.Choose(start.popUp.okButton);

    EXPECT_EQ(start.Downloads(), 5);
    EXPECT_EQ(start.Shown(), FORCED);
    EXPECT_TRUE(start.device.phone.installer.offered.empty());
}

TEST(APKDownloader, LosingTheNetworkLeadsBackToTheQuestion) {
    Start start;
    start.LaunchInChina("genuine.apk");
    // The download stops halfway without failing, which keeps the progress panel open until the
    // network goes.
    start.device.network.troubles.push_back({.pathPiece = ".apk", .stallsAt = 0.5f});
    start.Choose(start.popUp.okButton);
    EXPECT_EQ(APKDownloader::instance->downloadProgressUI->fillAmount, 0.5f);

    start.device.network.isOn = false;
    start.Run(1s);
    EXPECT_EQ(start.Shown(), "Popup_NoInternet");
    EXPECT_FALSE(APKDownloader::instance->apkDownloadingPopup->IsActive());
    // Confirming the offline message leads back to the update question, so a forced update cannot
    // be escaped by going offline.
    start.Choose(start.popUp.okButton);
    EXPECT_EQ(start.Shown(), FORCED);
}

TEST(UpdateLinks, OnlyHttpsAndLoopbackAreSecure) {
    // Plain http passes for loopback hosts alone. The refused links below include some that show a
    // loopback name where it is not the host: at the start of a longer host name, before an @, or
    // after a #.
    for (const char* link : {"https://example.com/a", "HTTPS://example.com", "http://127.0.0.1:8080/a",
                             "http://localhost/a", "http://[::1]:1/a"})
        EXPECT_TRUE(IsSecureLink(link)) << link;
    for (const char* link : {"", "example.com", "https:///a", "file:///etc/passwd", "http://example.com",
                             "http://localhost.example.com", "http://127.0.0.1:80@example.com",
                             "http://example.com#@localhost", "ftp://localhost"})
        EXPECT_FALSE(IsSecureLink(link)) << link;
}

TEST(UpdateLinks, APackageNameCannotLeaveItsFolder) {
    // The query has to go before the last slash is looked for: "Maruva_2.apk?key=a/b" would
    // otherwise give "b". Text in front of "Maruva" is dropped, as with "release-". A last part
    // that is empty, is ".." or holds a backslash gives the fixed name Maruva.apk.
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.com/cn/release-Maruva_2.apk", "Maruva_2.apk"},
        {"https://example.com/Maruva_2.apk?key=a/b", "Maruva_2.apk"},
        {"https://example.com/latest.apk", "latest.apk"},
        {"https://example.com/Maruva/../../Token.dat", "Token.dat"},
        {"https://example.com/Maruva/..", "Maruva.apk"},
        {"https://example.com/Maruva\\..\\x", "Maruva.apk"},
        {"https://example.com/", "Maruva.apk"},
    };
    for (const auto& [link, name] : cases) EXPECT_EQ(PackageFileName(link), name) << link;
}

TEST(VersionUI, ShowsTheVersionsOfTheBuildText) {
    support::Stage stage;
    const PopUpPanel& popUp = support::AddPopUpPanel(stage);
    // The fields are the build, the version and one that is not displayed. Blanks are trimmed and
    // underscores become dots, so " 34 , 1_2_0 ,7" gives build 34 and version 1.2.0.
    stage.Add<VersionHandler>([](auto& handler) { handler.buildVersionTextAsset.text = "\n 34 , 1_2_0 ,7"; });
    auto& version = stage.Add<VersionUI>([](VersionUI& ui) {
        ui.versionText = ui.Owner().Add<Label>();
        ui.replaceText = "App ";
        ui.includeBuildNumber = true;
    });
    stage.Step();
    EXPECT_EQ(version.versionText->Text(), "App v1.2.0 build 34");
    version.DisplayVersionPopup();
    EXPECT_EQ(popUp.popUpText->Text(), "Maruva version 1.2.0\n(build 34)");
}

}  // namespace
}  // namespace account
