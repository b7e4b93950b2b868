#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "headset/sdk/EEGController.h"
#include "platform/JavaBridge.h"

namespace headset::BKV_SDK_ANDROID {

/// The Bluetooth side of the plug-in's wrapper, which also starts the plug-in. It keeps the last word on the
/// link, and hands each callback to its one listener on the plug-in's thread.
class BLEController {
    ListenerSlot<EEGController::EEGStringCallBack> btConnectionStatusCallBack, errorLogCallBack,
        callBLE_BTDoneInitDelegate, callBLE_SetDeviceConnectStatusDelegate,
        callBLE_SetDeviceConnectFailStatusDelegate, callBLE_SetDeviceNotConnectStatusDelegate;
    ListenerSlot<EEGController::EEGDoubleStringCallBack> scanCallBack;
    ListenerSlot<EEGController::btBoolCallback> btStatusCallback;

    using Self = BLEController;

public:
    struct BLEConstantsExternal {
        static constexpr const char* connected = "Connected";
        static constexpr const char* notConnected = "Not Connected";
        static constexpr const char* connecting = "Connecting";
    };

    /// The Java side. It is settled before the plug-in starts, so any thread may use it.
    struct Android_BLE {
        static constexpr std::string_view CLASS_NAME = "com.brelin.BKVAndroidPlugin.MainActivity";

        platform::JavaRef blePlugin;
        platform::JavaRef blePluginContext;
        platform::JavaRef pluginClass;

        /// No result without the plug-in, nor when the call throws, which is logged.
        std::optional<platform::JavaValue> Call(std::string_view method,
                                                const platform::JavaArguments& arguments = {}) const;
        std::optional<platform::JavaValue> CallStatic(std::string_view method,
                                                      const platform::JavaArguments& arguments) const;
    };

    /// One for each launch. Its first use is on the main thread.
    static BLEController& getInstance();

    static constexpr Assigner putCompletedBTInit{&Self::callBLE_BTDoneInitDelegate};
    static constexpr Assigner putBLE_SetDeviceConnectStatus{&Self::callBLE_SetDeviceConnectStatusDelegate};
    static constexpr Assigner putBLE_SetDeviceConnectFailStatus{
        &Self::callBLE_SetDeviceConnectFailStatusDelegate};
    static constexpr Assigner putBLE_SetDeviceNotConnectStatus{
        &Self::callBLE_SetDeviceNotConnectStatusDelegate};
    static constexpr Assigner addBTDeviceConnectionDelegate{&Self::btConnectionStatusCallBack};
    static constexpr Assigner assignErrorLogCallBack{&Self::errorLogCallBack};
    static constexpr Assigner assignBTStatusCallBack{&Self::btStatusCallback};
    static void assignScanCallBack(EEGController::EEGDoubleStringCallBack listener);

    /// Only the first call counts, whether or not it finds the plug-in.
    void initializeBT(const std::string& receiverName);
    const Android_BLE& Plugin() const { return android; }

    void connectBT(const std::string& address, int connectionType = 0);
    void disconnectBT(const std::string& address);
    void startStopScanning(bool start) const;
    void clearList() const { android.Call("clearBLEDeviceList"); }
    void grabInputCommand(const std::string& command) const { android.Call("grabInputCommand", {command}); }
    std::optional<std::string> grabMCUID(const std::string& address) const;
    std::string getBluetoothVersion() const;
    bool isBluetoothPermissionGranted() const;
    std::string_view getBTConnectionStatus() const { return btConnectionStatus.load(); }

private:
    void StartPlugin(const std::string& receiverName);
    void FetchPlugin();
    std::function<void()> BluetoothInitialization();

    CallbackInterface BKVFunctionsCallBackInterface();
    CallbackInterface scanCallBackInterface();
    CallbackInterface connectionCallBackInterface();
    CallbackMethod ErrorLog(const char* prefix) const;

    void initializedFinished();
    void bluetoothStatusCallBack(bool btStatus);
    void deviceFoundCB(const std::string& address, const std::string& name);
    void connectionSucceed(const std::string& address);
    void connectionFail(const std::string& address, const std::string& errorLog);
    void connectionBroken(const std::string& address);
    void updateBTConnectionStatus(const char* status);

    Android_BLE android;
    bool alreadyInitialized = false;
    std::atomic<const char*> btConnectionStatus = BLEConstantsExternal::notConnected;
    /// Makes the listener hear the changes of status in the order in which they were stored.
    std::recursive_mutex statusOrder;

    CallbackGate gate;
};

/// What a call on the plug-in gave, if it gave a `T`.
template <class T>
std::optional<T> ResultAs(const std::optional<platform::JavaValue>& result) {
    if (!result || !std::holds_alternative<T>(*result)) return std::nullopt;
    return std::get<T>(*result);
}

}  // namespace headset::BKV_SDK_ANDROID
