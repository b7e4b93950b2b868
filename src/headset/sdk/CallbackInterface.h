#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "headset/sdk/CallbackGate.h"
#include "platform/JavaBridge.h"

namespace headset::BKV_SDK_ANDROID {

/// One method of a callback interface: a function whose parameters say how to unpack the Java arguments.
/// Further arguments are ignored.
class CallbackMethod {
public:
    template <class Function>
    CallbackMethod(Function function) : CallbackMethod(std::function(std::move(function))) {}

    template <class... Parameters>
    CallbackMethod(std::function<void(Parameters...)> function)
        : call([function]([[maybe_unused]] const platform::JavaArguments& arguments) {
              [&]<std::size_t... INDEX>(std::index_sequence<INDEX...>) {
                  function(Unpack<std::decay_t<Parameters>>(arguments, INDEX)...);
              }
              (std::index_sequence_for<Parameters...>());
          }) {}

    std::function<void(const platform::JavaArguments&)> call;

private:
    /// Throws for a missing argument, one of another type, and a number that is not finite. A null text is
    /// an empty one, and an array is the field `data` of an object.
    template <class T>
    static T Unpack(const platform::JavaArguments& arguments, std::size_t index);
};

/// Our side of one of the plug-in's callback interfaces. It answers on the plug-in's threads, throws nothing
/// back at them, and falls silent when the gate of its controller has gone.
class CallbackInterface {
public:
    using Methods = std::map<std::string_view, CallbackMethod>;

    /// `name` is that of the interface within the plug-in's class.
    CallbackInterface(std::string_view name, const CallbackGate& gate, Methods methods);

    platform::JavaRef MakeProxy(platform::JavaBridge& java) const;

private:
    std::string javaName;
    std::function<void(std::string_view, const platform::JavaArguments&)> answer;
};

}  // namespace headset::BKV_SDK_ANDROID
