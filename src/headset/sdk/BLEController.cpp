/*
 * Starts the Java plug-in and carries traffic both ways between it and the listeners. initializeBT
 * finds the context and the class, StartPlugin fetches the instance and posts the initialization
 * to the UI thread, and the plug-in receives one proxy for each callback interface. Once it
 * reports that it has finished, scanning begins. Requests go out through Android_BLE, where a Java
 * failure becomes a missing result, while answers arrive through the proxies. Changes of the
 * link's status from either side meet in updateBTConnectionStatus, which stores and announces them
 * under one lock.
 */
#include "headset/sdk/BLEController.h"

#include "engine/PerLaunch.h"
#include "headset/Prelude.h"
#include "headset/sdk/CallbackInterface.h"
#include "headset/sdk/LogWords.h"

namespace headset::BKV_SDK_ANDROID {
namespace {

using platform::JavaArguments;
using platform::JavaError;
using platform::JavaRef;
using platform::JavaValue;
using Status = BLEController::BLEConstantsExternal;

PerLaunch<BLEController> instance;

/// Returns whether the work succeeded; a failure on the Java side is logged.
bool Attempt(const auto& work) {
    // Only a JavaError counts as failure here; any other exception passes through to the caller.
    try {
        work();
        return true;
    } catch (const JavaError& error) {
        LogError("{}", error.what());
        return false;
    }
}

// A result that is present means that the call returned, whatever value it holds. connectBT relies
// on this to tell a refusal from a request that was taken.
std::optional<JavaValue> TryCall(const JavaRef& target, std::string_view method,
                                 const JavaArguments& arguments) {
    std::optional<JavaValue> result;
    if (target) Attempt([&] { result = target->Invoke(method, arguments); });
    return result;
}

template <class... Parameters>
CallbackMethod Bound(BLEController* controller, void (BLEController::*method)(Parameters...)) {
    // The controller is held as a bare pointer. The gate that each CallbackInterface is given
    // keeps the method from running once the controller is being destroyed.
    return [controller, method](Parameters... arguments) { (controller->*method)(arguments...); };
}

}  // namespace

std::optional<JavaValue> BLEController::Android_BLE::Call(std::string_view method,
                                                          const JavaArguments& arguments) const {
    return TryCall(blePlugin, method, arguments);
}

std::optional<JavaValue> BLEController::Android_BLE::CallStatic(std::string_view method,
                                                                const JavaArguments& arguments) const {
    // The class is found before the instance, so it alone does not show that the plug-in runs.
    // Static calls are held back until there is an instance, too.
    return TryCall(blePlugin ? pluginClass : nullptr, method, arguments);
}

BLEController& BLEController::getInstance() {
    return *instance;
}

void BLEController::assignScanCallBack(EEGController::EEGDoubleStringCallBack listener) {
    LogDebug("BKV DLL BLEController.assignScanCallBack()");
    getInstance().scanCallBack.Set(std::move(listener));
}

void BLEController::initializeBT(const std::string& receiverName) {
    if (std::exchange(alreadyInitialized, true)) return;

    Attempt([&] { android.blePluginContext = Device().java.CurrentActivity(); });
    // A missing context is only logged and the start goes on, whereas without the class there is
    // nothing to fetch the instance from.
    if (!android.blePluginContext) LogError("Android initializeBT() failed to get blePluginContext");

    Attempt([&] { android.pluginClass = Device().java.FindClass(Android_BLE::CLASS_NAME); });
    if (!android.pluginClass) {
        LogError("Android initializeBT() failed to get plugin class");
        return;
    }
    // After a failed start the instance is dropped, so that later requests find no plug-in instead
    // of one that is half set up.
    if (!Attempt([&] { StartPlugin(receiverName); })) android.blePlugin = nullptr;
}

void BLEController::connectBT(const std::string& address, int connectionType) {
    if (!android.blePlugin) return;
    // Before the request, whose answer may come on another thread before the call returns.
    updateBTConnectionStatus(Status::connecting);
    // A refusal takes the same path as a failure reported by the plug-in: the status goes from
    // "Connecting" back to "Not Connected", and the listener for failures gets the address.
    if (!android.Call("connectBT", {address, connectionType}))
        connectionFail(address, "The plug-in refused to connect");
}

void BLEController::disconnectBT(const std::string& address) {
    if (!android.blePlugin) return;
    android.Call("disconnectBT", {address});
    // The status changes whether or not the Java call succeeded, without waiting for the plug-in
    // to report a broken connection.
    updateBTConnectionStatus(Status::notConnected);
}

void BLEController::startStopScanning(bool start) const {
    if (!android.blePlugin) LogError("startStopScanning(): BLEConstants.blePlugin is null");
    android.Call("startStopScanning", {start});
}

std::optional<std::string> BLEController::grabMCUID(const std::string& address) const {
    LogDebug("BKV DLL grabMCUID {}", address);
    auto mcuid = ResultAs<std::string>(android.Call("grabMCUID", {address}));
    LogDebug("BKV DLL grabMCUID {}", mcuid.value_or(""));
    return mcuid;
}

std::string BLEController::getBluetoothVersion() const {
    LogDebug("BKV DLL getBluetoothVersion ");
    std::string version = ResultAs<std::string>(android.Call("getBluetoothVersion")).value_or("");
    LogDebug("BKV DLL getBluetoothVersion {}", version);
    return version;
}

bool BLEController::isBluetoothPermissionGranted() const {
    // No answer counts as granted: without the plug-in, after a failed call, or for a result that
    // is not a bool, this returns true.
    return ResultAs<bool>(android.Call("isBluetoothPermissionGranted")).value_or(true);
}

void BLEController::StartPlugin(const std::string& receiverName) {
    // Built ahead of the attempt, because both the posted run and the fallback below use it.
    const std::function<void()> initialize = BluetoothInitialization();
    const bool isPosted = Attempt([&] {
        FetchPlugin();
        if (!android.blePlugin) return;
        android.blePlugin->Call("setContext", android.blePluginContext);
        android.blePlugin->Call("setReceiverName", receiverName);
        Device().java.RunOnUiThread(initialize);
    });
    // Attempt notices only exceptions, so a null instance also ends here, with nothing posted. The
    // lines below are for a JavaError on the way: they fetch the instance again and initialize on
    // the calling thread.
    if (isPosted) return;

    FetchPlugin();
    if (android.blePlugin) initialize();
}

void BLEController::FetchPlugin() {
    // This calls Invoke directly and lets a JavaError out, which StartPlugin's attempt or the one
    // in initializeBT catches. A result that is not an object becomes null.
    android.blePlugin = ResultAs<JavaRef>(android.pluginClass->Invoke("instance", {})).value_or(nullptr);
}

std::function<void()> BLEController::BluetoothInitialization() {
    EEGController& eeg = EEGController::getInstance();
    // The order matters: the proxies are passed to the Java method as its arguments in the order
    // of this array.
    const std::array interfaces{BKVFunctionsCallBackInterface(), scanCallBackInterface(),
                                connectionCallBackInterface(), eeg.EEGDelegateInterface(),
                                eeg.MageneDelegateInterface()};
    // The work may run on the UI thread after this call has returned, so it owns copies of the
    // interfaces and goes through the gate, which makes it do nothing once the controller has
    // gone. The Java bridge is looked up now, on the calling thread.
    return gate.Guard([this, interfaces, &java = Device().java] {
        Attempt([&] {
            JavaArguments proxies;
            for (const CallbackInterface& interface : interfaces)
                proxies.push_back(interface.MakeProxy(java));
            android.Call("bluetoothInitialization", proxies);
        });
    });
}

CallbackInterface BLEController::BKVFunctionsCallBackInterface() {
    CallbackInterface::Methods methods{
        {"initializedFinished", Bound(this, &Self::initializedFinished)},
        {"bluetoothStatusCallBack", Bound(this, &Self::bluetoothStatusCallBack)},
        {"errorLog", ErrorLog("BKV Error ")},
    };
    return {"BKVFunctionsCallBackInterface", gate, std::move(methods)};
}

CallbackInterface BLEController::scanCallBackInterface() {
    CallbackInterface::Methods methods{
        {"deviceFoundCB", Bound(this, &Self::deviceFoundCB)},
        {"scanReset", [] {}},
        {"errorLog", ErrorLog("Scan Error ")},
    };
    return {"scanCallBackInterface", gate, std::move(methods)};
}

CallbackInterface BLEController::connectionCallBackInterface() {
    CallbackInterface::Methods methods{
        {"connectionSucceed", Bound(this, &Self::connectionSucceed)},
        {"connectionFail", Bound(this, &Self::connectionFail)},
        {"connectionBroken", Bound(this, &Self::connectionBroken)},
        {"errorLog", ErrorLog("Connection Error ")},
    };
    return {"connectionCallBackInterface", gate, std::move(methods)};
}

CallbackMethod BLEController::ErrorLog(const char* prefix) const {
    // Only the pointer to the prefix is kept, so the prefix must outlive the callback, as the
    // string literals passed here do.
    return [this, prefix](const std::string& error) { errorLogCallBack.Call(prefix + error); };
}

void BLEController::initializedFinished() {
    LogDebug("Initialized Finished");
    // Scanning is requested before the listener hears that the start is complete.
    startStopScanning(true);
    callBLE_BTDoneInitDelegate.Call("");
}

void BLEController::bluetoothStatusCallBack(bool btStatus) {
    LogDebug("bluetoothStatusCallBack: {}", TrueOrFalse(btStatus));
    LogDebug("BKV DLL bluetoothSwitchStatus: {}", TrueOrFalse(btStatus));
    // Switching Bluetooth off ends the link, so the status is corrected before the listener is
    // told. Switching it on says nothing about a link and leaves the status alone.
    if (!btStatus) updateBTConnectionStatus(Status::notConnected);
    if (!btStatusCallback.Call(btStatus)) LogError("BKV DLL btStatusCallback not set!");
}

void BLEController::deviceFoundCB(const std::string& address, const std::string& name) {
    scanCallBack.Call(address, name);
    LogDebug("scanCallBackInterface address={} name={}", address, name);
}

void BLEController::connectionSucceed(const std::string& address) {
    // Stored before the address is handed on, so a listener that asks for the status in its
    // callback does not find the one from before this event.
    updateBTConnectionStatus(Status::connected);
    callBLE_SetDeviceConnectStatusDelegate.Call(address);
}

void BLEController::connectionFail(const std::string& address, const std::string& errorLog) {
    LogError("{}", errorLog);
    updateBTConnectionStatus(Status::notConnected);
    callBLE_SetDeviceConnectFailStatusDelegate.Call(address);
}

void BLEController::connectionBroken(const std::string& address) {
    updateBTConnectionStatus(Status::notConnected);
    callBLE_SetDeviceNotConnectStatusDelegate.Call(address);
}

void BLEController::updateBTConnectionStatus(const char* status) {
    // The lock also covers the listener's call. Without it, one thread could store "Connecting"
    // and another "Connected", and the listener could hear them the other way round. It is
    // recursive, so a listener may call connectBT or disconnectBT from within its callback.
    const std::scoped_lock lock(statusOrder);
    // The bare pointer is stored and readers take it without the lock, so the text must live as
    // long as the program, as the constants in BLEConstantsExternal do.
    btConnectionStatus = status;
    if (btConnectionStatusCallBack.Call(status)) LogDebug("BT CONNECTION STATUS {}", status);
}

}  // namespace headset::BKV_SDK_ANDROID
