#pragma once

#include <string>
#include <vector>

#include "platform/JavaBridge.h"

namespace standins {

/// The plug-in's five callback interfaces, in the order in which the app hands them over.
enum class Listener { Functions, Scan, Connection, Eeg, Magene };

/// A call that the plug-in makes on the app. An array among the arguments arrives as the field `data` of an
/// object.
struct Callback {
    Listener listener;
    std::string method;
    platform::JavaArguments arguments;
};

using Callbacks = std::vector<Callback>;

}  // namespace standins
