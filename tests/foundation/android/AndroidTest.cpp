/*
 * Checks the requests for permissions, the permission query and the vibrator against a simulated
 * phone that records what reaches it. `Launch` joins a stage with the asking component and counts
 * how often that reports its end. Tests choose the phone's Android level and its answers, let
 * frames pass and compare the records.
 */
#include <gtest/gtest.h>

#include "foundation/android/AndroidUtils.h"
#include "foundation/android/AndroidVibrator.h"
#include "foundation/android/ForceAskPermission.h"
#include "foundation/popups/PopUpPanel.h"
#include "support/PopUps.h"
#include "support/Stage.h"

namespace foundation {
namespace {

using namespace std::chrono_literals;
using enum standins::PermissionState;
using enum standins::BluetoothState;
using Names = std::vector<std::string>;

const std::string LOCATION = "android.permission.ACCESS_FINE_LOCATION";
const std::string ADMIN = "android.permission.BLUETOOTH_ADMIN";
const std::string BLUETOOTH = "android.permission.BLUETOOTH";
const std::string SCAN = "android.permission.BLUETOOTH_SCAN";
const std::string CONNECT = "android.permission.BLUETOOTH_CONNECT";
// In the order in which they are asked for, since the lists are compared with their order.
const Names ALL{LOCATION, ADMIN, BLUETOOTH, SCAN, CONNECT};

/// An app that is about to ask for its permissions.
struct Launch : support::Stage {
    explicit Launch(const standins::PhoneOptions& options) : Stage({.settings = {.phone = options}}) {
        // The asker and the counter are members with initialisers, so both exist by now.
        asker.actionAfterAskAllPermission.Add(asker, [this] { ++endings; });
    }

    int RunToEnd() {
        int frames = 0;
        // Gives up after 500 frames, so an asker that never ends fails a test instead of hanging
        // it.
        for (; endings == 0 && frames < 500; ++frames) Step();
        return frames;
    }

    standins::Phone& phone = device.phone;
    ForceAskPermission& asker = Add<ForceAskPermission>();
    int endings = 0;
};

TEST(ForceAskPermission, AsksOneAtATimeForWhatThatAndroidNeeds) {
    // Level 30 needs two permissions and goes on even if they are refused. Level 31 needs all
    // five: a refused location ends the asking at once, while a refused admin permission lets the
    // others be asked for but leaves Bluetooth off.
    const struct {
        const char* name;
        standins::PhoneOptions phone;
        Names dialogs;
        standins::BluetoothState bluetooth;
    } cases[] = {
        {"11, accepted", {30, WillAccept}, {LOCATION, BLUETOOTH}, On},
        {"11, refused", {30, WillRefuse}, {LOCATION, BLUETOOTH}, On},
        {"12, granted before", {31, Granted}, {}, On},
        {"12, accepted", {31, WillAccept}, ALL, On},
        {"12, location refused", {31, WillAccept, {{LOCATION, WillRefuse}}}, {LOCATION}, Off},
        {"12, admin refused", {31, WillAccept, {{ADMIN, WillRefuse}}}, ALL, Off},
        {"12, broken adapter", {31, Granted, {}, Broken}, {}, Broken},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        Launch app(expected.phone);
        app.RunToEnd();
        EXPECT_EQ(app.endings, 1);
        EXPECT_FALSE(app.phone.permissions.IsAsking());
        EXPECT_EQ(app.phone.permissions.requests, expected.dialogs);
        EXPECT_EQ(app.phone.permissions.dialogs, expected.dialogs);
        EXPECT_EQ(app.phone.bluetooth, expected.bluetooth);
    }
}

TEST(ForceAskPermission, AGrantedPermissionTakesOneFrameAndABlockedOneFive) {
    // One frame for each of the two permissions and one for the end.
    EXPECT_EQ(Launch({30, Granted}).RunToEnd(), 1 + 1 + 1);
    // Five frames for the blocked location and one for the end; the other permissions are not
    // reached.
    EXPECT_EQ(Launch({31, Blocked}).RunToEnd(), 5 + 1);
}

TEST(ForceAskPermission, StartingOverAsksAgainAndEndsOnce) {
    Launch app({31, Blocked});
    // Two frames are fewer than the five that a blocked permission takes, so the first round is
    // still under way when the second starts. It must be dropped, or there would be two endings.
    app.RunFrames(2);
    app.asker.RequestAllPermissions();
    app.Run(1s);
    EXPECT_EQ(app.phone.permissions.requests, (Names{LOCATION, LOCATION}));
    EXPECT_EQ(app.endings, 1);
}

TEST(ForceAskPermission, TheCheckExplainsAMissingPermissionWithoutAskingTwice) {
    // Both permissions that level 30 needs are granted, so the first check passes although the
    // rest are blocked.
    Launch app({30, Blocked, {{LOCATION, Granted}, {BLUETOOTH, Granted}}});
    const PopUpPanel& popUp = support::AddPopUpPanel(app);
    app.RunToEnd();
    EXPECT_TRUE(app.asker.PermissionCheck());
    app.Run(1s);
    EXPECT_FALSE(popUp.GetPopupStatus());

    // Now the admin permission is needed too, and it is blocked. Two checks in a row must lead to
    // a single request.
    app.phone.sdkLevel = 31;
    EXPECT_FALSE(app.asker.PermissionCheck());
    EXPECT_FALSE(app.asker.PermissionCheck());
    app.Run(1s);
    EXPECT_TRUE(popUp.GetPopupStatus());
    EXPECT_EQ(app.phone.permissions.requests, Names{ADMIN});
}

TEST(AndroidUtils, RuntimePermissionsCountFromSdkLevel23) {
    support::Stage stage;
    stage.device.phone.permissions.Set(AndroidUtils::PERMISSION_CAMERA, WillRefuse);
    // Below level 23 the answer is yes, even for a permission set to be refused.
    stage.device.phone.sdkLevel = 22;
    EXPECT_TRUE(AndroidUtils::RuntimePermissionGranted(AndroidUtils::PERMISSION_CAMERA));
    stage.device.phone.sdkLevel = 23;
    EXPECT_FALSE(AndroidUtils::RuntimePermissionGranted(AndroidUtils::PERMISSION_CAMERA));
    EXPECT_TRUE(AndroidUtils::RuntimePermissionGranted(AndroidUtils::PERMISSION_RECORD_AUDIO));
}

TEST(AndroidVibrator, ReachesThePhoneOfEachLaunch) {
    // `Vibrate` is static, so the second round shows that it finds the new stage's phone and holds
    // on to nothing from the first.
    for (int launch = 0; launch < 2; ++launch) {
        support::Stage stage;
        AndroidVibrator::Vibrate(100);
        AndroidVibrator::Vibrate({0, 50, 20}, 1);
        const std::vector<standins::Vibration> expected{{{100}}, {{0, 50, 20}, 1}};
        EXPECT_EQ(stage.device.phone.vibrator.vibrations, expected);
    }
}

}  // namespace
}  // namespace foundation
