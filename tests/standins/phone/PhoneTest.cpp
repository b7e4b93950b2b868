/*
 * Checks the simulated phone as an app sees it: permission dialogs and the focus they take,
 * Bluetooth, the strictness of the Java bridge and its UI thread. The tests act through phone,
 * move its time with Advance and read focus changes from the shared event queue.
 */
#include <gtest/gtest.h>

#include "platform/EventQueue.h"
#include "standins/phone/Phone.h"

namespace standins {
namespace {

using platform::JavaError;
using platform::JavaRef;
using Changes = std::vector<bool>;

const std::string CAMERA = "android.permission.CAMERA";
const std::string CONNECT = "android.permission.BLUETOOTH_CONNECT";

class PhoneTest : public testing::Test {
protected:
    // Empties the queue, so each call returns just the changes since the last one. An event of
    // another kind makes std::get throw, which fails the test.
    Changes TakeFocusChanges() {
        Changes changes;
        for (const auto& event : events.TakeAll())
            changes.push_back(std::get<platform::FocusEvent>(event).hasFocus);
        return changes;
    }

    JavaRef Service(std::string name) {
        return phone.java.CurrentActivity()->Call<JavaRef>("getSystemService", name);
    }

    platform::EventQueue events;
    Phone phone{{}, events};
};

TEST_F(PhoneTest, ADialogTakesTheFocusUntilItIsAnswered) {
    const struct {
        PermissionState state;
        Changes atOnce, later;
        bool isGranted;
    } cases[] = {
        {PermissionState::Granted, {}, {}, true},
        {PermissionState::WillAccept, {false}, {true}, true},
        {PermissionState::WillRefuse, {false}, {true}, false},
        {PermissionState::Blocked, {}, {}, false},
    };
    // All cases share one phone, so every case must leave its dialog answered and the queue empty
    // for the next.
    for (const auto& [state, atOnce, later, isGranted] : cases) {
        SCOPED_TRACE(static_cast<int>(state));
        phone.permissions.Set(CAMERA, state);
        phone.permissions.Request(CAMERA);
        phone.Advance(0.3f);
        EXPECT_EQ(TakeFocusChanges(), atOnce);
        // After 0.3 seconds the dialog is still open, so even a permission that will be accepted
        // does not count yet. By 0.6 seconds it has been answered.
        EXPECT_EQ(phone.permissions.IsGranted(CAMERA), state == PermissionState::Granted);
        phone.Advance(0.3f);
        EXPECT_EQ(TakeFocusChanges(), later);
        EXPECT_EQ(phone.java.CurrentActivity()->Call<int>("checkSelfPermission", CAMERA), isGranted ? 0 : -1);
    }
}

TEST_F(PhoneTest, OnlyOneDialogShowsAndItClosesWithTheApp) {
    phone.permissions.SetAll(PermissionState::WillAccept);
    phone.permissions.Request(CAMERA);
    phone.permissions.Request(CONNECT);
    phone.CloseApp();
    phone.Advance(1);
    EXPECT_EQ(phone.permissions.dialogs, std::vector{CAMERA});
    EXPECT_FALSE(phone.permissions.IsGranted(CAMERA));
    // The focus went when the first dialog opened, and closing the app does not bring it back.
    EXPECT_EQ(TakeFocusChanges(), Changes{false});
}

TEST_F(PhoneTest, FromAndroid12BluetoothNeedsThePermissionToConnect) {
    const JavaRef adapter = Service("bluetooth")->Call<JavaRef>("getAdapter");
    phone.permissions.Set(CONNECT, PermissionState::Blocked);
    phone.sdkLevel = 31;
    EXPECT_THROW(adapter->Call("enable"), JavaError);
    EXPECT_EQ(phone.bluetooth, BluetoothState::Off);

    // The permission is still blocked, but below level 31 it is not asked for.
    phone.sdkLevel = 30;
    EXPECT_TRUE(adapter->Call<bool>("enable"));
    EXPECT_EQ(phone.bluetooth, BluetoothState::On);

    phone.bluetooth = BluetoothState::Broken;
    EXPECT_THROW(adapter->Call("enable"), JavaError);
}

TEST_F(PhoneTest, TheBridgeIsAsStrictAsJava) {
    EXPECT_EQ(platform::Unbox<int>(phone.java.RawStaticField("android/os/Build$VERSION", "SDK_INT", "I")),
              33);
    // The field is an int, so asking for it as a long must fail rather than convert.
    EXPECT_THROW(phone.java.RawStaticField("android/os/Build$VERSION", "SDK_INT", "J"), JavaError);
    EXPECT_THROW(phone.java.RawStaticField("android.os.Build$VERSION", "SDK_INT", "I"), JavaError);
    EXPECT_THROW(phone.java.FindClass("android.os.Build"), JavaError);
    EXPECT_THROW(Service("compass"), JavaError);
    EXPECT_THROW(Service("vibrator")->Call("shake"), JavaError);
    // The duration must be a 64-bit number: a 32-bit one is not widened to fit.
    EXPECT_THROW(Service("vibrator")->Call("vibrate", std::int32_t{100}), JavaError);

    Service("vibrator")->Call("vibrate", std::int64_t{100});
    Service("vibrator")->Call("vibrate", std::vector<std::int64_t>{0, 50}, 0);
    // A single vibration is recorded as a pattern of one with -1 for its repeat, while a pattern
    // keeps the repeat index it was given.
    EXPECT_EQ(phone.vibrator.vibrations, (std::vector<Vibration>{{{100}, -1}, {{0, 50}, 0}}));
}

TEST_F(PhoneTest, AStepWaitsForAllWorkOnTheUiThreadEvenAfterAnException) {
    std::optional<std::thread::id> ranOn;
    phone.java.RunOnUiThread([] { throw JavaError("expected by the test"); });
    // The inner job is queued only while the outer one runs, so the step must also wait for work
    // that other work adds.
    phone.java.RunOnUiThread([&] { phone.java.RunOnUiThread([&] { ranOn = std::this_thread::get_id(); }); });
    phone.Advance(0);
    ASSERT_TRUE(ranOn);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace standins
