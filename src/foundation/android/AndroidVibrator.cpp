/*
 * Passes vibration requests to Android's vibrator service, which is looked up on first use and
 * then kept.
 */
#include "foundation/android/AndroidVibrator.h"

#include "engine/PerLaunch.h"
#include "foundation/android/AndroidUtils.h"

namespace foundation {
namespace {

platform::JavaObject& Vibrator() {
    static engine::PerLaunch<platform::JavaRef> service;
    if (!*service) *service = AndroidUtils::SystemService("vibrator");
    return **service;
}

}  // namespace

void AndroidVibrator::Vibrate(std::int64_t milliseconds) {
    // The 64-bit argument matches Java's long, which this overload of vibrate takes.
    Vibrator().Call("vibrate", milliseconds);
}

void AndroidVibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    Vibrator().Call("vibrate", pattern, repeat);
}

}  // namespace foundation
