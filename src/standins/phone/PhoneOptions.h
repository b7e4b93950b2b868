#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace standins {

enum class PermissionState {
    Granted,
    /// Not granted yet: a request shows the dialog, and the user accepts.
    WillAccept,
    /// Every request shows the dialog, and the user refuses.
    WillRefuse,
    /// Refused for good: a request shows no dialog.
    Blocked,
};

enum class BluetoothState {
    On,
    Off,
    /// Off, and switching it on throws.
    Broken,
};

/// The words for the states in settings and journeys.
inline constexpr std::pair<std::string_view, PermissionState> PERMISSION_STATES[] = {
    {"granted", PermissionState::Granted},
    {"accept", PermissionState::WillAccept},
    {"refuse", PermissionState::WillRefuse},
    {"blocked", PermissionState::Blocked},
};
inline constexpr std::pair<std::string_view, BluetoothState> BLUETOOTH_STATES[] = {
    {"on", BluetoothState::On},
    {"off", BluetoothState::Off},
    {"broken", BluetoothState::Broken},
};

/// How the stand-in phone is found when it is first used.
struct PhoneOptions {
    /// Android 11 is 30, Android 12 is 31.
    int sdkLevel = 33;
    PermissionState allPermissions = PermissionState::Granted;
    /// Exceptions to `allPermissions`, by full name, such as "android.permission.CAMERA".
    std::map<std::string, PermissionState> permissions;
    BluetoothState bluetooth = BluetoothState::Off;
    /// The SHA-256 digest of the certificate that the running app counts as signed with.
    std::string appCertificate;
};

}  // namespace standins
