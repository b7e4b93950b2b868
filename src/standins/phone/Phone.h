#pragma once

#include <atomic>

#include "standins/phone/JavaRuntime.h"
#include "standins/phone/PermissionService.h"
#include "standins/phone/PhoneBars.h"
#include "standins/phone/PhoneBrowser.h"
#include "standins/phone/PhoneCameras.h"
#include "standins/phone/PhoneOptions.h"
#include "standins/phone/PhoneScreen.h"
#include "standins/phone/Vibrator.h"
#include "standins/phone/packages/Installer.h"
#include "standins/phone/packages/PhonePackages.h"

namespace standins {

/// Stands in for Android. It outlives the app, so what the user has granted is still granted at the next
/// launch. The app sees it through the platform's interfaces; tests and journeys steer and read its members.
class Phone {
public:
    static constexpr int ANDROID_12 = 31;

    Phone(const PhoneOptions& options, platform::EventQueue& events);

    /// Lets time pass before a frame, and waits for the UI thread so that runs repeat exactly.
    void Advance(float seconds);
    /// To be called before the app is destroyed: finishes its work on the UI thread, and takes away its
    /// dialog and its say over the screen.
    void CloseApp();

    std::atomic<int> sdkLevel;
    std::atomic<BluetoothState> bluetooth;
    PermissionService permissions;
    PhoneScreen screen;
    PhoneBars systemBars;
    OtherApp otherApp;
    PhoneBrowser browser{otherApp};
    PhonePackages packages;
    Installer installer{otherApp, packages.runningApp.name};
    PhoneCameras cameras;
    Vibrator vibrator;
    /// Last, so that the UI thread ends before anything that it may use.
    JavaRuntime java;

private:
    JavaTable Activity();
    platform::JavaValue SystemService(const std::string& name);
    platform::JavaRef BluetoothManager();
    bool EnableBluetooth();
};

}  // namespace standins
