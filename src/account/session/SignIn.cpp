/*
 * Signs a user in with an address and password, or with the token stored by an earlier launch.
 * With a connection, both ways ask the server whose token it is, make the answer the session
 * through SwitchSession, and then bring the records up to date. Without one, the stored session is
 * taken as it stands. The flag isLoggedIn is set after the switch, because a change of user clears
 * it. The screens follow all this through the profile's events.
 */
#include "account/session/SignIn.h"

#include "account/server/Answers.h"
#include "account/server/CheckInternetConnection.h"
#include "account/session/Notices.h"
#include "account/session/Session.h"
#include "account/store/SaveLoadManager.h"
#include "formats/Text.h"

namespace account {
namespace {

using Probe = CheckInternetConnection;

WebRequest PostCredentials(Profile& profile, const std::string& email, const std::string& password) {
    const Form form = {{"emailAddress", formats::ToLower(email)}, {"password", password}};
    const HttpHeaders headers = {{"BRELIN-API-KEY", profile.maruvaAPIKey},
                                 {"Content-Type", FORM_CONTENT_TYPE}};
    return profile.http->POST(profile.Url(), API_LOGIN, EncodeForm(form), headers, false);
}

void ShowRefusal(const HttpResponse& answer) {
    const std::optional<std::string> code = ReadErrorCode(answer.body);
    // REG002 has a notice of its own, and every other code counts as a wrong address or password.
    // An answer without a readable code shows nothing here.
    if (code) ShowNotice(code == "REG002" ? "Popup_AccountNotActive" : "Popup_InvalidEmailPass");
}

// The token is passed in, because during a login the profile does not hold the new one until
// AdoptUser has run.
WebRequest AskForUser(Profile& profile, const std::string& token) {
    return profile.http->GET(profile.Url(), API_USERINFO, profile.GetAPIHeader(token), true);
}

/// False when the answer does not say whose token it is.
bool AdoptUser(Profile& profile, const HttpResponse& answer, const std::string& token, UserInfoRules rules) {
    // A failed request and an unreadable body end the same way: the profile and the store stay
    // untouched.
    std::optional<UserInfo> user = answer.Succeeded() ? ReadUserInfo(answer.body, rules) : std::nullopt;
    if (!user) return false;
    user->accessToken = token;
    SwitchSession(profile, std::move(*user));
    return true;
}

/// The sync and the download are tasks of their own: they finish even when the login is given up.
Task BringHistoryUpToDate(Profile& profile) {
    if (profile.HasUnsynchedData()) {
        LogDebug("Unsynched data detected.");
        BusyNotice notice("LogoutHasUnuploadedMessage");
        co_await Seconds(0.5f);
        notice.Show("Popup_UploadingUnsynchedFiles");
        co_await Seconds(0.5f);
        co_await profile.Start(profile.SyncUnuploadedData());
    }
    // Asked again, because the sync may have left something behind. In that case the download is
    // skipped this time.
    if (!profile.HasUnsynchedData()) co_await profile.Start(profile.GetUploadedData());
}

// Takes about 1.7 seconds in all: one before the main screen is called for, 0.7 after. Callers
// raise OnLoginOffline after it, so that event follows OnGoToMainScreen.
Task Welcome(Profile& profile) {
    BusyNotice notice("Popup_LoginSuccessful");
    profile.OnLoginSuccessful.Raise();
    co_await Seconds(1);
    // The menu comes in under the welcome, so that the login page is not seen again as the welcome goes.
    profile.OnGoToMainScreen.Raise();
    notice.Hide();
    co_await Seconds(0.7f);
}

Task ReportLostToken(Profile& profile) {
    // The ping decides nothing but whether the user is told of a missing connection; the token
    // check is over either way.
    const int reach = co_await Probe::instance->PingServer();
    if (reach == Probe::UNREACHABLE) ShowNotice("Popup_NoInternet");
    LogDebug("Token Invalid");
    profile.OnTokenCheckDone.Raise();
}

Task RestoreOffline(Profile& profile) {
    profile.isOffline = true;
    LogDebug("Allowing offline play");
    // Set before the event, so that whoever listens to OnTokenCheckDone already finds the user
    // logged in.
    profile.isLoggedIn = true;
    profile.OnTokenCheckDone.Raise();
    co_await Seconds(1);
    co_await Welcome(profile);
    profile.OnLoginOffline.Raise();
}

Task RestoreOnline(Profile& profile) {
    // A copy, since SwitchSession replaces the profile's userInfo, and the adopted user must carry
    // the very token that the server was asked about.
    const std::string token = profile.userInfo.accessToken;
    const WebRequest request = AskForUser(profile, token);
    const HttpResponse answer = co_await request.Answer();
    if (!AdoptUser(profile, answer, token, UserInfoRules::TokenCheck)) {
        profile.OnTokenCheckDone.Raise();
        LogDebug("Popup_AuthenticationFailed {}", answer.error);
        ShowNotice("Popup_AuthenticationFailed");
        Profile::DeleteToken();
        // An empty user always counts as a change, so this saves the records held so far, empties
        // the store and clears isLoggedIn.
        SwitchSession(profile, UserInfo());
        co_return;
    }

    LogDebug("Token Valid with internet");
    const BusyNotice notice("Popup_LoggingIn");
    profile.isLoggedIn = true;
    profile.OnTokenCheckDone.Raise();
    co_await BringHistoryUpToDate(profile);
    LogDebug("Getting uploaded data done. Going back to TokenValidation()");
    co_await Seconds(1);
    co_await WelcomeOnline(profile);
}

}  // namespace

Task WelcomeOnline(Profile& profile) {
    co_await Welcome(profile);
    // Sync, download and welcome take time, so the connection is tested anew before the user is
    // left in online mode.
    co_await profile.CheckInternet();
    if (profile.connectionStatus != Profile::ConnectionStatus::GOOD) profile.OnLoginOffline.Raise();
}

Task TryLogin(Profile& profile, std::string email, std::string password) {
    // A rough check that spares a request: the address needs no more than an @ here, and the
    // server judges the rest.
    if (!formats::Contains(email, "@") || password.empty()) co_return ShowNotice("Popup_InvalidEmailPass");
    int reach = co_await Probe::instance->PingServer();
    if (reach == Probe::UNREACHABLE) co_return ShowNotice("Popup_NoInternet");
    if (reach == Probe::TIMED_OUT) co_return ShowNotice("Popup_RequestTimeout");

    const BusyNotice notice("Popup_LoggingIn");
    const WebRequest login = PostCredentials(profile, email, password);
    const HttpResponse verdict = co_await login.Answer();
    const std::optional<std::string> token =
        verdict.Succeeded() ? ReadAccessToken(verdict.body) : std::nullopt;
    if (!token) co_return ShowRefusal(verdict);

    // The connection may have gone since the first ping. Nothing has been adopted yet, so stopping
    // here leaves the earlier session in place.
    reach = co_await Probe::instance->PingServer();
    if (reach != Probe::REACHABLE) co_return ShowNotice("Popup_RequestTimeout");
    const WebRequest question = AskForUser(profile, *token);
    const HttpResponse user = co_await question.Answer();
    if (!AdoptUser(profile, user, *token, UserInfoRules::Login)) co_return ShowLoginTimeOut();

    co_await BringHistoryUpToDate(profile);
    // Only now, so that a login which is given up leaves nobody logged in behind the login screen.
    profile.isLoggedIn = true;
    // Reached when all the steps above have succeeded. A login that stops earlier does not get to
    // store its token here.
    profile.SaveToken();
    SaveLoadManager::Save();
    profile.Welcome();
}

void ShowLoginTimeOut() {
    ShowNotice("Popup_RequestTimeout");
    LogDebug("Popup_RequestTimeout");
}

// Takes one of three paths: no token, a token without a good connection, or a token with one. Each
// path raises OnTokenCheckDone once, so a listener can wait for it whatever the outcome.
Task TokenValidation(Profile& profile) {
    co_await Seconds(0.5f);
    if (!profile.LoadToken()) {
        co_await ReportLostToken(profile);
    } else if (profile.connectionStatus != Profile::ConnectionStatus::GOOD) {
        co_await RestoreOffline(profile);
    } else {
        co_await RestoreOnline(profile);
    }
}

}  // namespace account
