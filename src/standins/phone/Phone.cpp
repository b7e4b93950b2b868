#include "standins/phone/Phone.h"

#include "formats/Text.h"

namespace standins {
namespace {

using platform::Argument;
using platform::JavaArguments;

constexpr std::int32_t PERMISSION_GRANTED = 0;
constexpr std::int32_t PERMISSION_DENIED = -1;

}  // namespace

Phone::Phone(const PhoneOptions& options, platform::EventQueue& events)
    : sdkLevel(options.sdkLevel),
      bluetooth(options.bluetooth),
      permissions(options, events),
      otherApp(events),
      java(Activity()) {
    if (!options.appCertificate.empty())
        packages.runningApp.certificates = {formats::ToLower(options.appCertificate)};
    installer.RegisterClasses(java);
    java.RegisterClass({.className = "android.os.Build$VERSION",
                        .fields = {{"SDK_INT", [this] { return sdkLevel.load(); }}}});
}

void Phone::Advance(float seconds) {
    cameras.Advance(seconds);
    java.WaitForUiThread();
    permissions.Advance(seconds);
    otherApp.Advance(seconds);
    packages.Advance();
}

void Phone::CloseApp() {
    java.WaitForUiThread();
    permissions.DismissDialog();
    otherApp.Dismiss();
    screen = {};
    systemBars = {};
}

JavaTable Phone::Activity() {
    JavaTable activity{"android.app.Activity"};
    activity.methods["getSystemService"] = [this](const JavaArguments& arguments) {
        return SystemService(Argument<std::string>(arguments, 0));
    };
    activity.methods["checkSelfPermission"] = [this](const JavaArguments& arguments) {
        return permissions.IsGranted(Argument<std::string>(arguments, 0)) ? PERMISSION_GRANTED
                                                                          : PERMISSION_DENIED;
    };
    activity.methods["startActivity"] = [this](const JavaArguments& arguments) {
        installer.StartActivity(*Argument<platform::JavaRef>(arguments, 0));
        return platform::JavaValue();
    };
    return activity;
}

platform::JavaValue Phone::SystemService(const std::string& name) {
    if (name == "bluetooth") return BluetoothManager();
    if (name == "vibrator") return vibrator.Service();
    return {};
}

platform::JavaRef Phone::BluetoothManager() {
    const auto enable = [this](const JavaArguments&) { return EnableBluetooth(); };
    const auto getAdapter = [enable](const JavaArguments&) {
        return MakeJavaObject({"android.bluetooth.BluetoothAdapter", {{"enable", enable}}});
    };
    return MakeJavaObject({"android.bluetooth.BluetoothManager", {{"getAdapter", getAdapter}}});
}

bool Phone::EnableBluetooth() {
    if (sdkLevel >= ANDROID_12 && !permissions.IsGranted("android.permission.BLUETOOTH_CONNECT"))
        throw platform::JavaError("java.lang.SecurityException: BLUETOOTH_CONNECT is not granted");
    if (bluetooth == BluetoothState::Broken)
        throw platform::JavaError("java.lang.IllegalStateException: the Bluetooth adapter does not answer");
    bluetooth = BluetoothState::On;
    return true;
}

}  // namespace standins
