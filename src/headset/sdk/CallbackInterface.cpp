/*
 * Turns a call from Java, which is a method name and loosely typed arguments, into a call of a
 * typed function. The proxy passes both through the gate to Answer, which looks up the name and
 * runs the CallbackMethod found there. That one unpacks its arguments before the function starts,
 * so a bad argument drops the call as a whole. Answer logs the exception, and Java gets an empty
 * value back.
 */
#include "headset/sdk/CallbackInterface.h"

#include <algorithm>
#include <cmath>

#include "headset/sdk/BLEController.h"
#include "platform/Log.h"

namespace headset::BKV_SDK_ANDROID {
namespace {

using platform::JavaArguments;
using platform::JavaError;
using platform::JavaRef;

template <class T>
constexpr bool IS_ARRAY = false;
template <class T>
constexpr bool IS_ARRAY<std::vector<T>> = true;

bool IsSound(const auto&) {
    return true;
}

bool IsSound(float value) {
    return std::isfinite(value);
}

bool IsSound(const std::vector<float>& values) {
    // One bad element condemns the array: {0.5, NaN, 0.2} is dropped, not repaired.
    return std::ranges::all_of(values, [](float value) { return IsSound(value); });
}

template <class T>
T Read(const JavaArguments& arguments, std::size_t index) {
    if constexpr (std::is_same_v<T, std::string>) {
        // The index is tested first because a missing argument is not a null one; it goes on to
        // platform::Argument.
        if (index < arguments.size() && std::holds_alternative<std::monostate>(arguments[index])) return "";
    }
    if constexpr (IS_ARRAY<T>) {
        const auto holder = platform::Argument<JavaRef>(arguments, index);
        if (!holder) throw JavaError("Java value is null");
        return holder->Get<T>("data");
    } else {
        return platform::Argument<T>(arguments, index);
    }
}

void Answer(const CallbackInterface::Methods& methods, std::string_view name,
            const JavaArguments& arguments) {
    try {
        // A name that is not in the table is ignored without a log entry.
        if (const auto method = methods.find(name); method != methods.end()) method->second.call(arguments);
    } catch (const std::exception& error) {
        platform::LogWarning("BKV DLL {} dropped: {}", name, error.what());
    } catch (...) {
        platform::LogWarning("BKV DLL {} dropped", name);
    }
}

}  // namespace

template <class T>
T CallbackMethod::Unpack(const JavaArguments& arguments, std::size_t index) {
    T value = Read<T>(arguments, index);
    if (!IsSound(value)) throw JavaError("not a finite number");
    return value;
}

// The template's body is visible only in this file, so each type that a callback takes needs its
// line here; a callback with a new type would compile but not link.
template bool CallbackMethod::Unpack(const JavaArguments&, std::size_t);
template int CallbackMethod::Unpack(const JavaArguments&, std::size_t);
template float CallbackMethod::Unpack(const JavaArguments&, std::size_t);
template std::string CallbackMethod::Unpack(const JavaArguments&, std::size_t);
template std::vector<bool> CallbackMethod::Unpack(const JavaArguments&, std::size_t);
template std::vector<int> CallbackMethod::Unpack(const JavaArguments&, std::size_t);
template std::vector<float> CallbackMethod::Unpack(const JavaArguments&, std::size_t);

CallbackInterface::CallbackInterface(std::string_view name, const CallbackGate& gate, Methods methods)
    : javaName(fmt::format("{}${}", BLEController::Android_BLE::CLASS_NAME, name)),
      answer(gate.Guard(std::bind_front(Answer, std::move(methods)))) {}

JavaRef CallbackInterface::MakeProxy(platform::JavaBridge& java) const {
    // The proxy gets its own copy of the answer and may outlive this object.
    return java.MakeProxy(javaName,
                          [answer = answer](std::string_view method, const JavaArguments& arguments) {
                              answer(method, arguments);
                              return platform::JavaValue();
                          });
}

}  // namespace headset::BKV_SDK_ANDROID
