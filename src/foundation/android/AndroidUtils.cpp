/*
 * Reaches Android's system classes through the device's Java bridge. Services and permission
 * checks go through the current activity, which is looked up again on each call rather than kept.
 */
#include "foundation/android/AndroidUtils.h"

#include "foundation/Prelude.h"

namespace foundation {
namespace {

using platform::JavaRef;

constexpr std::int32_t PERMISSION_GRANTED = 0;

}  // namespace

int AndroidUtils::GetSDKLevel() {
    return platform::Unbox<std::int32_t>(
        Device().java.RawStaticField("android/os/Build$VERSION", "SDK_INT", "I"));
}

JavaRef AndroidUtils::Activity() {
    return Device().java.CurrentActivity();
}

JavaRef AndroidUtils::SystemService(const std::string& name) {
    return Activity()->Call<JavaRef>("getSystemService", name);
}

bool AndroidUtils::RuntimePermissionGranted(const std::string& permission) {
    // Activities have no checkSelfPermission method before this level, so the call below must not
    // be reached there.
    if (GetSDKLevel() < RUNTIME_PERMISSIONS_MIN_SDK_LEVEL) return true;
    return Activity()->Call<std::int32_t>("checkSelfPermission", permission) == PERMISSION_GRANTED;
}

void AndroidUtils::EnableBluetoothAdapter() {
    SystemService("bluetooth")->Call<JavaRef>("getAdapter")->Call("enable");
}

}  // namespace foundation
