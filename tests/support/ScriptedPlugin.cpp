/*
 * Registers a Java class whose methods only write down their calls and return scripted answers.
 * The app's bluetoothInitialization call delivers the proxies, and Send later invokes one of them
 * as the plug-in would. The mutex guards the notes and the proxies, as calls may come from several
 * threads.
 */
#include "support/ScriptedPlugin.h"

#include <future>

#include "formats/Text.h"

namespace support {
namespace {

using platform::JavaArguments;
using platform::JavaRef;
using platform::JavaValue;

constexpr const char* CLASS_NAME = "com.brelin.BKVAndroidPlugin.MainActivity";

// Other kinds of argument are left out: "abc", a reference, 3 and true give "abc 3 true".
std::string Describe(const JavaArguments& arguments) {
    std::string words;
    for (const JavaValue& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) words += ' ' + *text;
        if (const auto* number = std::get_if<int>(&argument)) words += ' ' + std::to_string(*number);
        if (const auto* flag = std::get_if<bool>(&argument)) words += *flag ? " true" : " false";
    }
    return formats::Trim(words);
}

}  // namespace

ScriptedPlugin::ScriptedPlugin(standins::JavaRuntime& java) {
    standins::JavaTable plugin{CLASS_NAME};
    for (const char* method :
         {"setContext", "setReceiverName", "bluetoothInitialization", "connectBT", "disconnectBT",
          "startStopScanning", "clearBLEDeviceList", "grabInputCommand", "grabMCUID", "getBluetoothVersion",
          "isBluetoothPermissionGranted", "startStopEEG"})
        plugin.methods[method] = Noted(method);

    standins::JavaTable statics{CLASS_NAME};
    // The object is made once, when the lambda is, so every call of "instance" returns the same
    // one.
    statics.methods["instance"] = [object = MakeJavaObject(std::move(plugin))](auto&) { return object; };
    statics.methods["GetEnvironmentData"] = Noted("GetEnvironmentData");
    java.RegisterClass(std::move(statics));
}

void ScriptedPlugin::Send(Interface interface, const std::string& method, const JavaArguments& arguments) {
    // Waiting keeps the captured references valid and passes on an exception. Proxies() returns a
    // copy, so the lock is free during the callback, which may call the plug-in again. Before any
    // initialization, at() throws.
    std::async(std::launch::async, [&] { Proxies().at(interface)->Invoke(method, arguments); }).get();
}

std::vector<JavaRef> ScriptedPlugin::Proxies() const {
    const std::scoped_lock lock(mutex);
    return proxies;
}

std::vector<std::string> ScriptedPlugin::Calls(const std::string& method) const {
    const std::scoped_lock lock(mutex);
    // A method that was never called gives an empty list.
    return calls[method];
}

standins::JavaMethod ScriptedPlugin::Noted(const std::string& method) {
    return [this, method](const JavaArguments& arguments) {
        {
            const std::scoped_lock lock(mutex);
            calls[method].push_back(Describe(arguments));
            if (method == "bluetoothInitialization") {
                // A new launch replaces the proxies of the one before; their order must match
                // Interface.
                proxies.clear();
                for (const JavaValue& proxy : arguments) proxies.push_back(std::get<JavaRef>(proxy));
            }
        }
        // Runs outside the lock, so an answer may itself use Calls or Send.
        const auto answer = answers.find(method);
        return answer == answers.end() ? JavaValue() : answer->second();
    };
}

JavaRef Payload(JavaValue array) {
    return standins::MakeJavaObject({.fields = {{"data", [array] { return array; }}}});
}

}  // namespace support
