#include "standins/phone/Vibrator.h"

#include "standins/phone/JavaTable.h"

namespace standins {
namespace {

using platform::Argument;

Vibration ToVibration(const platform::JavaArguments& arguments) {
    if (arguments.size() == 1) return {.milliseconds = {Argument<std::int64_t>(arguments, 0)}};
    return {Argument<std::vector<std::int64_t>>(arguments, 0), Argument<std::int32_t>(arguments, 1)};
}

}  // namespace

platform::JavaRef Vibrator::Service() {
    const auto vibrate = [this](const platform::JavaArguments& arguments) {
        vibrations.push_back(ToVibration(arguments));
        return platform::JavaValue();
    };
    return MakeJavaObject({"android.os.Vibrator", {{"vibrate", vibrate}}});
}

}  // namespace standins
