/*
 * Asks the server about the running version, then lets the user go on or leads them to the store
 * page or a package download. `CheckVersionUpgrade` sets the two flags and `appUpdateUrl`; the
 * pop-up, `downloadApp` and the return from the store all work from these, so it has to run first.
 * `GoOn` is the way out into the app.
 */
#include "account/update/VersionCheck.h"

#include "account/server/Answers.h"
#include "account/server/CheckInternetConnection.h"
#include "account/session/Profile.h"
#include "account/update/APKDownloader.h"
#include "account/update/Questions.h"
#include "account/update/UpdateLinks.h"
#include "platform/Browser.h"
#include "platform/DeviceFacts.h"

namespace account {
namespace {

constexpr int STATUS_COMPATIBLE = 200;
constexpr float PAUSE_SECONDS = 0.4f;
constexpr int OPTIONAL_UPDATE_EXTRA_HEIGHT = 70;

}  // namespace

Task VersionCheck::CheckVersionUpgrade() {
    // If the user skips the check, `Judge` does not run, both flags stay false and the app goes
    // on.
    incompatibleVersion = updateAvailable = false;
    const HttpResponse answer = co_await AskServerOrSkip();
    if (answer.HasAnswer()) Judge(answer);
    co_await Seconds(PAUSE_SECONDS);

    if (!incompatibleVersion && !updateAvailable) co_return GoOn();
    appUpdateUrl = GetAppDownloadLink(answer.body);
    ShowUpdatePopup();
}

void VersionCheck::ShowUpdatePopup() {
    const Action update = [this] { profile->downloadApp(); };
    // Tested first, because both flags can be set. This form has no second button, so it offers no
    // way to `GoOn`.
    if (incompatibleVersion) {
        PopUpPanel::instance->ShowPopUp(
            PopUpPanel::OneButton{.message = "Popup_ForcedUpdateRequiredDesc", .okCallback = update});
    } else if (updateAvailable) {
        PopUpPanel::instance->ShowPopUp(
            PopUpPanel::YesNo{.message = "Popup_UpdateRequiredDesc",
                              .okCallback = update,
                              .cancelCallback = [this] { GoOn(); },
                              .messageAdjustedHeight = OPTIONAL_UPDATE_EXTRA_HEIGHT});
    }
}

void VersionCheck::downloadApp() {
    // `GetAppDownloadLink` falls back to the store page, so comparing the address tells which of
    // the two ways was chosen.
    if (appUpdateUrl == StorePage()) return OpenStorePage();
    APKDownloader::instance->StartDownload(appUpdateUrl);
}

void VersionCheck::OnAppFocus(bool hasFocus) {
    // Losing focus means that something opened over the app, so the timer must not bring the user
    // back; regaining it makes the timer needless.
    storeOpeningTask.Stop();
    if (hasFocus && openedUpdateURL) ReturnFromStore();
}

TaskOf<HttpResponse> VersionCheck::AskServerOrSkip() {
    const PopUpPanel::YesNo skip{
        .message = "VersionCheckNoInternet", .buttonOkText = "Btn_Ok", .buttonCancelText = "Btn_Retry"};
    while (true) {
        PopUpPanel::instance->ShowPopUp("CheckingAppVersion", false);
        const HttpResponse answer = co_await AskServer();
        PopUpPanel::instance->HidePopUp();
        if (answer.HasAnswer()) co_return answer;
        // The first button gives up and passes on the response without an answer; the second asks
        // the server again.
        if (co_await Ask(skip)) co_return answer;
    }
}

TaskOf<HttpResponse> VersionCheck::AskServer() {
    const int probe = co_await CheckInternetConnection::instance->PingServer();
    if (probe != CheckInternetConnection::REACHABLE) co_return HttpResponse();

    const std::string query = "?application=maruva&version=" + Device().facts.versionName;
    const WebRequest request =
        profile->http->GET(profile->Url(), API_CHECKVERSION + query, profile->GetAPIHeader(), true);
    co_return co_await request.Answer();
}

void VersionCheck::Judge(const HttpResponse& answer) {
    const std::string latest = ReadVersionUpdate(answer.body, "applicationVersion");
    incompatibleVersion = answer.status != STATUS_COMPATIBLE;
    // Versions are compared as text, without order: any difference counts as an update, and an
    // empty version does not.
    updateAvailable = !latest.empty() && latest != Device().facts.versionName;

    if (incompatibleVersion) LogDebug("Version is outdated");
    if (updateAvailable) LogDebug("Version is not latest. Latest version is {}.", latest);
    if (!incompatibleVersion && !updateAvailable) LogDebug("Version is latest");
}

std::string VersionCheck::GetAppDownloadLink(const std::string& answerText) const {
    if (!profile->ForChina()) return StorePage();
    std::string link = ReadVersionUpdate(answerText, "apkUrl");
    if (IsSecureLink(link)) return link;
    LogError("Unable to get download link. Will use intl link instead.");
    return StorePage();
}

std::string VersionCheck::StorePage() const {
    return storePageUrl + "?id=" + Device().facts.packageName;
}

void VersionCheck::OpenStorePage() {
    openedUpdateURL = true;
    // Flag and timer are set before the browser opens, so a focus change finds them ready. If the
    // link is refused below, the timer still brings the user back.
    Restart(storeOpeningTask, ReturnUnlessStoreOpens());
    if (!IsSecureLink(appUpdateUrl)) return LogError("The store page is not https: {}", appUpdateUrl);
    Device().browser.Open(appUpdateUrl);
}

Task VersionCheck::ReturnUnlessStoreOpens() {
    co_await Seconds(STORE_OPENING_SECONDS);
    ReturnFromStore();
}

void VersionCheck::ReturnFromStore() {
    openedUpdateURL = false;
    // A required update asks again, whereas after an optional one the user goes on, updated or
    // not.
    if (incompatibleVersion) return ShowUpdatePopup();
    GoOn();
}

void VersionCheck::GoOn() {
    profile->OnDownloadAudioFiles.Raise();
}

}  // namespace account
