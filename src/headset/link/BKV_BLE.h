#pragma once

#include <optional>
#include <string>

#include "headset/Prelude.h"
#include "headset/link/CallbackReceiver.h"
#include "headset/sdk/BLEController.h"

namespace headset {

/// The Bluetooth facade between `BKV_Manager` and the plug-in's wrapper. It is driven on the main thread, and
/// its listeners are called on the plug-in's.
class BKV_BLE : public Component {
    using BLEController = BKV_SDK_ANDROID::BLEController;
    using EEGController = BKV_SDK_ANDROID::EEGController;
    using Status = BLEController::BLEConstantsExternal;

public:
    using TextListener = EEGController::EEGStringCallBack;

    static inline Ref<BKV_BLE> instance;

    static constexpr const char* getConnectedString() { return Status::connected; }
    static constexpr const char* getConnectingString() { return Status::connecting; }
    static constexpr const char* getNotConnectedString() { return Status::notConnected; }

    static constexpr auto& assignScanCallBack = BLEController::assignScanCallBack;
    static constexpr auto& assignErrorLogDelegate = BLEController::assignErrorLogCallBack;

    /// Adds the listeners, and starts the plug-in unless that has been done.
    void initializeBT(Action onReady, TextListener onDeviceStatus, EEGController::btBoolCallback onBluetooth);

    /// Refused while another attempt is under way. The request leaves with the next frame. Each listener is
    /// called at most once, with the address; an empty one leaves that of the last request in place.
    bool connectBT(const std::string& connectId, TextListener onSuccess, TextListener onBroken,
                   TextListener onFail);
    void disconnectBT(const std::string& connectId);
    std::string_view getDeviceConnectionStatus() const { return Wrapper().getBTConnectionStatus(); }

    bool IsScanning() const { return isScanning; }
    void startStopScanning(bool start);
    void clearList() { Wrapper().clearList(); }

    void sendCommand(const std::string& command) { Wrapper().grabInputCommand(command); }
    std::optional<std::string> getMCUID(const std::string& address) const;
    /// The phone's, such as "5.0".
    std::string getBluetoothVersion() const;
    bool isBluetoothPermissionGranted() const { return Wrapper().isBluetoothPermissionGranted(); }

    /// The plug-in has no call for this: it ends with the process.
    void shutdownBT() {}

private:
    static BLEController& Wrapper() { return BLEController::getInstance(); }

    void OnCreate() override;
    void OnFrame() override;
    void Connect(const std::string& connectId);

    void completedBTInit(const std::string&) { BLEReady.CallOnce(); }
    void getBTStatus(bool isOn) const { BLEBluetoothStatusUpdate.Call(isOn); }
    void updateBTConnectionStatus(const std::string& status) const { BLEDeviceStatusUpdate.Call(status); }
    void connectedSucceed(const std::string& address);
    void connectionBroken(const std::string& address);
    void connectionFail(const std::string& address);

    ListenerList<EEGController::btBoolCallback> BLEBluetoothStatusUpdate;
    ListenerList<TextListener> BLEDeviceStatusUpdate;
    ListenerList<Action> BLEReady;
    ListenerSlot<TextListener> BLEFinishConnecting, BLEBreakConnection, BLEFailConnection;
    CallbackReceiver::CallbackEvent connectAction;
    bool isScanning = false;
    std::string currently_connecting;

    CallbackGate gate;
};

}  // namespace headset
