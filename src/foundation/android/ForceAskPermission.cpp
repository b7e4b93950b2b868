/*
 * Runs the permission requests as a task that handles one entry of NEEDED at a time. The task and
 * OnAppFocus work together through flags: losing the focus sets minimized, and regaining it sets
 * goNextRequest, which lets the task move on. What is held and what was requested is kept per
 * index, and PermissionCheck uses the same records after the sequence has ended.
 */
#include "foundation/android/ForceAskPermission.h"

#include "engine/scene/SceneDirector.h"
#include "foundation/android/AndroidUtils.h"
#include "foundation/popups/PopUpPanel.h"
#include "platform/Permissions.h"

namespace foundation {
namespace {

struct Permission {
    const char* name;
    bool neededBeforeAndroid12;
};

constexpr Permission NEEDED[] = {
    {"android.permission.ACCESS_FINE_LOCATION", true},
    {"android.permission.BLUETOOTH_ADMIN", false},
    {"android.permission.BLUETOOTH", true},
    {"android.permission.BLUETOOTH_SCAN", false},
    {"android.permission.BLUETOOTH_CONNECT", false},
};
// These are positions in NEEDED and must follow its order.
constexpr int LOCATION = 0;
constexpr int BLUETOOTH_ADMIN = 1;

constexpr int ANDROID_12 = 31;
/// An app that still has focus after so many frames was refused without a dialog.
constexpr int FRAMES_FOR_A_DIALOG = 5;

void LogAsking(int index) {
    LogError("Permission Ask: {}", index);
}

}  // namespace

void ForceAskPermission::RequestAllPermissions() {
    Restart(requestAllPermissionsTask, AskInTurn());
}

bool ForceAskPermission::PermissionCheck() {
    for (int index = 0; index < PERMISSION_COUNT; ++index) {
        if (CountsAsGranted(index)) continue;
        // Reads the state afresh, so a permission granted since the last look is noticed. The loop
        // stops at the first one missing, so a call requests one at most.
        TestAndAskOnce(index);
        if (permissions[index]) continue;

        PopUpPanel::instance->ShowPopUp(
            PopUpPanel::OneButton{.message = "AppPermissionsDesc", .messageAdjustedHeight = 300});
        return false;
    }
    return true;
}

int ForceAskPermission::getSDKInt() {
    return Device().java.FindClass("android.os.Build$VERSION")->Get<std::int32_t>("SDK_INT");
}

void ForceAskPermission::setBluetoothEnabled() {
    try {
        AndroidUtils::EnableBluetoothAdapter();
    } catch (const platform::JavaError&) {
        // Only a courtesy: the user can still switch it on by hand.
    }
}

void ForceAskPermission::OnCreate() {
    instance = this;
    Scenes().KeepAcrossScenes(Owner());
}

void ForceAskPermission::OnAppFocus(bool hasFocus) {
    minimized = !hasFocus;
    // Getting the focus back is the only sign that Android's dialog has closed.
    if (hasFocus && requestsOngoing) goNextRequest = true;
}

Task ForceAskPermission::AskInTurn() {
    static_assert(std::size(NEEDED) == PERMISSION_COUNT);
    requestsOngoing = true;
    goNextRequest = false;
    // Forgetting what was asked lets a restarted sequence request everything again.
    permissions = permissionsAsked = {};

    for (int index = 0; index < PERMISSION_COUNT; ++index) {
        if (CountsAsGranted(index)) {
            LogAsking(index);
            permissions[index] = true;
        } else if (index != LOCATION && !permissions[LOCATION] && getSDKInt() >= ANDROID_12) {
            // On Android 12 or later, once location is not granted, the others are not requested.
            // Marking them as asked also keeps PermissionCheck from requesting them afterwards.
            LogAsking(index);
            permissionsAsked[index] = true;
        } else {
            co_await AskAndAwaitAnswer(index);
        }
    }

    if (permissions[BLUETOOTH_ADMIN]) setBluetoothEnabled();
    // From here on, a returning focus no longer sets goNextRequest.
    requestsOngoing = false;
    co_await NextFrame();
    actionAfterAskAllPermission.Raise();
}

Task ForceAskPermission::AskAndAwaitAnswer(int index) {
    bool isSettled = false;
    for (int frames = 1; !isSettled; ++frames) {
        LogAsking(index);
        // Runs every frame but requests only once, thanks to permissionsAsked. Once the focus is
        // back, this reads the user's answer before the loop ends.
        TestAndAskOnce(index);
        const bool showedNoDialog = !minimized && frames >= FRAMES_FOR_A_DIALOG;
        // The exchange stands first so that it is always evaluated: a signal left set would settle
        // the next permission before its dialog was answered. While a dialog holds the focus,
        // minimized stops the frame count from ending the wait.
        isSettled = std::exchange(goNextRequest, false) || permissions[index] || showedNoDialog;
        co_await EndOfFrame();
    }
}

void ForceAskPermission::TestAndAskOnce(int index) {
    const std::string name = NEEDED[index].name;
    permissions[index] = Device().permissions.IsGranted(name);
    if (permissions[index] || permissionsAsked[index]) return;
    Device().permissions.Request(name);
    permissionsAsked[index] = true;
}

bool ForceAskPermission::CountsAsGranted(int index) {
    return !NEEDED[index].neededBeforeAndroid12 && getSDKInt() < ANDROID_12;
}

}  // namespace foundation
