/*
 * Runs registration, profile update, password reset and account deletion as coroutines. Each pings
 * the server, sends one request if it is reachable, and turns the answer into pop-ups, a callback
 * or events. The other parameters are taken by value and so live in the coroutine's frame, but
 * `profile` is a reference and must outlive the task. Update and deletion note the current record
 * set before they first wait, and touch local data only if it is still the current one.
 */
#include "account/session/AccountRequests.h"

#include "account/server/Answers.h"
#include "account/server/CheckInternetConnection.h"
#include "account/session/Notices.h"
#include "account/session/Session.h"
#include "account/store/SaveLoadManager.h"
#include "foundation/localisation/TextHandler.h"

namespace account {
namespace {

using Probe = CheckInternetConnection;

struct Refusal {
    std::string_view code;
    RegistrationFeedback feedback;
    const char* message;
};

constexpr Refusal REFUSALS[] = {
    {"REG001", RegistrationFeedback::EmailTaken, "Popup_EmailTaken"},
    {"REG002", RegistrationFeedback::AccountNotActivated, "Popup_EmailNotActive"},
    {"REG003", RegistrationFeedback::InvalidAccountInfo, "Popup_InvalidAccountInfo"},
};

// The text brings its own "?", so it can be appended to the address as it is; other languages add
// nothing.
std::string LanguageQuery(Language language) {
    if (language == Language::CN) return "?lang=cn";
    return language == Language::ZH_TW ? "?lang=zh_CN" : "";
}

HttpRequest RegistrationRequest(const Profile& profile, const AccountDetails& details) {
    return {.method = "POST",
            .url = profile.Url() + API_REGISTRATION + LanguageQuery(TextHandler::GetLanguage()),
            .headers = {{"Brelin-API-KEY", profile.maruvaAPIKey}, {"content-type", "application/json"}},
            .body = RegistrationBody(details, profile.ForChina())};
}

// An answer without a readable code leaves `code` empty, which equals no row of the table. On a
// match the callback runs before the pop-up is shown.
void ReportRefusal(const HttpResponse& answer, const std::function<void(RegistrationFeedback)>& feedback) {
    const std::optional<std::string> code = ReadErrorCode(answer.body);
    for (const Refusal& refusal : REFUSALS) {
        if (code != refusal.code) continue;
        feedback(refusal.feedback);
        return ShowNotice(refusal.message);
    }
    ShowNotice("");
}

void ShowUpdateNeedsInternet() {
    if (!PopUpPanel::instance) return;
    PopUpPanel::instance->ShowPopUp(PopUpPanel::OneButton{.message = Localized("ProfileUpdateFailed") + "\n" +
                                                                     Localized("Popup_CheckInternet")});
}

void StoreDetails(Profile& profile, const AccountDetails& details) {
    UserInfo& user = profile.userInfo;
    user.name = details.fullName;
    user.email = details.email;
    user.birthday = details.dob;
    user.age = Profile::mmyyyyToAge(details.dob);
    user.gender = details.gender;
    user.country = details.country;
    // The user is copied to the store before the save, so that the save includes the new details.
    // `SaveToken` writes `profile.userInfo`, which has them by now.
    CopyToStore(user);
    SaveLoadManager::Save();
    profile.SaveToken();
}

WebRequest PostReset(Profile& profile, const std::string& email) {
    return profile.http->POST(profile.Url(), API_RESETPASSWORD, Form{{"emailAddress", email}, {"name", ""}},
                              true);
}

}  // namespace

Task RequestRegistration(Profile& profile, AccountDetails details,
                         std::function<void(RegistrationFeedback)> feedback) {
    const int reach = co_await Probe::instance->PingServer();
    if (reach != Probe::REACHABLE) {
        // Only a time-out counts as a busy server; every other failed probe is reported as no
        // internet.
        const bool isBusy = reach == Probe::TIMED_OUT;
        feedback(isBusy ? RegistrationFeedback::ServerBusy : RegistrationFeedback::NoInternet);
        LogDebug("{}", isBusy ? "Server is busy" : "No internet connection");
        co_return;
    }

    // Kept in a variable because the password has to be read out of it again before the answer is
    // logged.
    const HttpRequest registration = RegistrationRequest(profile, details);
    const WebRequest request = profile.http->Send(registration, true);
    const HttpResponse answer = co_await request.Answer();
    LogDebug("{}", Secrets(registration).Loggable(answer.body));
    if (answer.Succeeded()) co_return feedback(RegistrationFeedback::SignUpComplete);
    ReportRefusal(answer, feedback);
    co_await NextFrame();
}

Task RequestUpdate(Profile& profile, AccountDetails details, float delayTime) {
    // Taken now: someone else may be signed in by the time the probe has ended.
    const HttpHeaders headers = profile.GetAPIHeader();
    // Holding this pointer keeps the set alive, so no later set can get the same address and pass
    // for it in the comparison below.
    const std::shared_ptr<PlayerData> owner = profile.GetPlayerData();

    const int reach = co_await Probe::instance->PingServer();
    if (reach != Probe::REACHABLE) {
        ShowUpdateNeedsInternet();
        // Raised on this path as well as at the end, so that a screen waiting for the update is
        // released either way.
        co_return profile.OnUserInfoUpdateEnded.Raise();
    }

    const WebRequest request =
        profile.http->POST(profile.Url(), API_UPDATEUSERINFO, UserInfoUpdateBody(details), headers, true);
    const HttpResponse answer = co_await request.Answer();
    if (!answer.Succeeded()) LogError("{}", answer.error);
    // If the session has changed meanwhile, the server has the new details but the phone's current
    // user keeps their own. The pop-up still reports success.
    if (answer.Succeeded() && owner == profile.GetPlayerData()) StoreDetails(profile, details);

    const char* message = answer.Succeeded() ? "Popup_AccountUpdated" : "Popup_FailedToUpdated";
    ShowNoticeFor(message, delayTime);
    profile.OnUserInfoUpdateEnded.Raise();
    LogDebug("{}", message);
}

Task RequestPasswordReset(Profile& profile, std::string recoveryEmail) {
    const int reach = co_await Probe::instance->PingServer();
    if (reach != Probe::REACHABLE) co_return ShowNotice("Popup_NoInternet");
    // Tested after the probe, so an empty address without a network gets the network notice.
    if (recoveryEmail.empty()) co_return ShowNotice("Popup_InvalidInput");

    BusyNotice notice("Popup_PleaseWait");
    const WebRequest request = PostReset(profile, recoveryEmail);
    const HttpResponse answer = co_await request.Answer();
    // This request goes without a token or password, so only the words in the answer and its
    // length decide what is logged.
    LogDebug("{}", Secrets().Loggable(answer.body));
    // This replaces the busy pop-up, so the destructor of `notice` leaves it on the screen.
    if (!answer.Succeeded()) co_return ShowNotice("Popup_EmailDoesNotExist");

    notice.Show("Popup_TempPasswordSent");
    co_await Seconds(1);
    // Hidden before the event, so that the login screen does not open underneath it.
    notice.Hide();
    profile.OnGoToLoginScreen.Raise();
    Profile::DeleteToken();
}

Task RequestDeletion(Profile& profile) {
    const HttpHeaders headers = profile.GetAPIHeader();
    const std::shared_ptr<PlayerData> owner = profile.GetPlayerData();
    // In the place of the question that was answered, so that nothing can be opened before the outcome.
    BusyNotice notice("PleaseWait");
    co_await Seconds(0.5f);
    const int reach = co_await Probe::instance->PingServer();
    // With the wait before the probe, this keeps the busy pop-up up for at least a second and a
    // half before any outcome.
    co_await Seconds(1);
    if (reach != Probe::REACHABLE) {
        LogDebug("Popup_NoInternet");
        co_return ShowNotice("Popup_NoInternet");
    }

    const WebRequest request = profile.http->GET(profile.Url(), API_DELETEACCOUNT, headers, true);
    const HttpResponse answer = co_await request.Answer();
    if (!answer.Succeeded()) {
        LogError("Failed : {}", answer.error);
        // The destructor hides this as soon as the task returns; the wait is what makes it
        // readable.
        notice.Show("UI_DeleteFailed");
        co_await Seconds(1);
        co_return;
    }

    // The account is gone from the server, but the store now holds another record set, which must
    // not be erased.
    if (owner != profile.GetPlayerData()) co_return;
    // At once, so that an app which is killed in the next second leaves nothing behind.
    EraseUserData();
    notice.Show("UI_DeleteSuccessful");
    co_await Seconds(1);
    // Started as a task of its own, so that the logout goes on even if the deletion task is
    // stopped.
    co_await profile.Start(profile.DoSubtleLogout());
    co_await Seconds(1);  // Over the login page too.
}

}  // namespace account
