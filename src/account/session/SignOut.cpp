/*
 * Ends a session, either at the user's wish or because the account was deleted. Both ways tell the
 * server if there is a token, let go of the headband, and finish in ReturnToLoginScreen, which
 * drops the stored token and switches to an empty user. A failed request is logged and does not
 * stop them. They differ in the records: a logout has them saved by that switch, a deletion erases
 * them first.
 */
#include "account/session/SignOut.h"

#include "account/session/Notices.h"
#include "account/session/Session.h"
#include "headset/pairing/KelviruneConnectionManager.h"

namespace account {
namespace {

/// A headband that never lets go must not keep the user logged in.
constexpr float HEADBAND_PATIENCE_SECONDS = 5;

Task WaitForHeadband(bool (*isGone)(KVConnectionState)) {
    // Looks once per frame and adds up the frame times, so it ends after about five seconds even
    // if the state never changes. Without a manager there is nothing to wait for.
    for (float waited = 0; waited < HEADBAND_PATIENCE_SECONDS; waited += FrameTime()) {
        if (!BKV_Manager::instance || isGone(BKV_Manager::instance->GetConnectionState())) co_return;
        co_await NextFrame();
    }
}

bool IsNotReady(KVConnectionState state) {
    return state != KVConnectionState::READY;
}

bool IsNotConnected(KVConnectionState state) {
    return state == KVConnectionState::NOTCONNECTED;
}

/// The app's own disconnect, which tells of no lost headband.
void LetGoOfHeadband() {
    if (const auto connections = KelviruneConnectionManager::instance)
        return connections->ForceDisconnectKV();
    if (BKV_Manager::instance) BKV_Manager::instance->DisconnectKV();
}

bool HasTokenToEnd(const Profile& profile) {
    if (profile.userInfo.accessToken.empty()) LogDebug("NO TOKEN LOGOUT!");
    return !profile.userInfo.accessToken.empty();
}

Task LeaveServerAndHeadband(Profile& profile) {
    const WebRequest request =
        profile.http->POST(profile.Url(), API_LOGOUT, " ", profile.GetAPIHeader(), true);
    const HttpResponse answer = co_await request.Answer();
    if (!answer.Succeeded()) LogDebug("{}", answer.error);
    LogDebug("SUCCESS LOGOUT!");

    LetGoOfHeadband();
    co_await WaitForHeadband(IsNotConnected);
}

void ReturnToLoginScreen(Profile& profile) {
    // The token file goes before the switch, and the event comes last, so that the login screen
    // opens on an empty session.
    Profile::DeleteToken();
    SwitchSession(profile, UserInfo());
    profile.OnGoToLoginScreen.Raise();
}

}  // namespace

Task TryLogout(Profile& profile) {
    BusyNotice notice;  // The question that the user has just answered.
    if (KelviruneConnectionManager::instance) {
        KelviruneConnectionManager::instance->ForceDisconnectKV();
        // Leaving READY is enough at this point; LeaveServerAndHeadband later waits for the full
        // disconnect.
        co_await WaitForHeadband(IsNotReady);
    }

    if (HasTokenToEnd(profile)) {
        notice.Show("Popup_LoggingOut");
        co_await LeaveServerAndHeadband(profile);
        co_await Seconds(1);
        notice.Show("Popup_LogoutSuccessful");
        co_await Seconds(1);
    }
    notice.Hide();
    ReturnToLoginScreen(profile);
}

Task LogOutOfDeletedAccount(Profile& profile) {
    profile.OnBlockInput.Raise(true);
    // Must come first: the store needs the user's address and login state to find the folder, and
    // the switch below clears both. It also leaves no records for that switch to write back. The
    // token in profile.userInfo survives it, so the server can still be told.
    EraseUserData();
    if (HasTokenToEnd(profile)) co_await LeaveServerAndHeadband(profile);
    ReturnToLoginScreen(profile);
    // Input stays blocked for one more frame after the login screen has been called for.
    co_await NextFrame();
    profile.OnBlockInput.Raise(false);
}

}  // namespace account
