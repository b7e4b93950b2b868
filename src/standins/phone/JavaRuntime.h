#pragma once

#include "platform/JavaBridge.h"
#include "standins/phone/JavaTable.h"
#include "standins/phone/WorkerThread.h"

namespace standins {

/// The far side of the Java bridge: the classes that stand-ins have registered, the activity, and a real UI
/// thread. Classes are registered before the app starts; after that it is safe on any thread.
class JavaRuntime : public platform::JavaBridge {
public:
    explicit JavaRuntime(JavaTable activity) : activity(MakeJavaObject(std::move(activity))) {}

    void RegisterClass(JavaTable staticMembers);
    void WaitForUiThread() { uiThread.WaitUntilIdle(); }

    platform::JavaRef FindClass(std::string_view name) override;
    platform::JavaValue RawStaticField(std::string_view className, std::string_view field,
                                       std::string_view signature) override;
    platform::JavaRef CurrentActivity() override { return activity; }
    platform::JavaRef MakeProxy(std::string_view interfaceName, ProxyHandler handler) override;
    void RunOnUiThread(std::function<void()> work) override { uiThread.Post(std::move(work)); }

private:
    const platform::JavaRef activity;
    std::map<std::string, platform::JavaRef, std::less<>> classes;
    WorkerThread uiThread;
};

}  // namespace standins
