#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "standins/phone/JavaRuntime.h"

namespace support {

/// Takes the place of the headband's plug-in with one that does nothing by itself: it notes the app's calls,
/// and makes the callbacks that a test asks for, sound or not. It must outlive the app's calls.
class ScriptedPlugin {
public:
    enum Interface { FUNCTIONS, SCAN, CONNECTION, EEG, MAGENE };

    explicit ScriptedPlugin(standins::JavaRuntime& java);

    /// By method; others answer null. Change them only while no other thread calls.
    std::map<std::string, std::function<platform::JavaValue()>> answers;

    /// Makes a callback on another thread, and waits for it.
    void Send(Interface interface, const std::string& method, const platform::JavaArguments& arguments = {});
    /// Those of the latest launch, by `Interface`.
    std::vector<platform::JavaRef> Proxies() const;
    /// For each call of the method, its texts, numbers and flags, separated by spaces.
    std::vector<std::string> Calls(const std::string& method) const;

private:
    standins::JavaMethod Noted(const std::string& method);

    mutable std::mutex mutex;
    std::vector<platform::JavaRef> proxies;
    mutable std::map<std::string, std::vector<std::string>> calls;
};

/// An array as the plug-in sends it.
platform::JavaRef Payload(platform::JavaValue array);

}  // namespace support
