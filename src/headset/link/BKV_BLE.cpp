/*
 * Passes requests to the plug-in's wrapper and its callbacks on to listeners. Callbacks enter
 * through the gate and end in a listener list or a one-shot slot. A connection request waits as a
 * stored action until the next frame, while the other requests go straight to the wrapper.
 */
#include "headset/link/BKV_BLE.h"

#include "engine/scene/Singleton.h"
#include "headset/link/ConnectId.h"

namespace headset {

void BKV_BLE::initializeBT(Action onReady, TextListener onDeviceStatus,
                           EEGController::btBoolCallback onBluetooth) {
    LogDebug("initializeBT()");
    // The listeners are stored and the callbacks assigned before the wrapper starts, so that even
    // an immediate report finds someone to receive it.
    BLEReady.Add(std::move(onReady));
    BLEDeviceStatusUpdate.Add(std::move(onDeviceStatus));
    BLEBluetoothStatusUpdate.Add(std::move(onBluetooth));

    BLEController::putBLE_SetDeviceConnectStatus(gate.Guard(*this, &BKV_BLE::connectedSucceed));
    BLEController::putBLE_SetDeviceConnectFailStatus(gate.Guard(*this, &BKV_BLE::connectionFail));
    BLEController::putBLE_SetDeviceNotConnectStatus(gate.Guard(*this, &BKV_BLE::connectionBroken));
    BLEController::addBTDeviceConnectionDelegate(gate.Guard(*this, &BKV_BLE::updateBTConnectionStatus));
    BLEController::putCompletedBTInit(gate.Guard(*this, &BKV_BLE::completedBTInit));
    BLEController::assignBTStatusCallBack(gate.Guard(*this, &BKV_BLE::getBTStatus));
    Wrapper().initializeBT(Owner().Name());
}

bool BKV_BLE::connectBT(const std::string& connectId, TextListener onSuccess, TextListener onBroken,
                        TextListener onFail) {
    if (getDeviceConnectionStatus() == getConnectingString()) return false;

    // The wrapper hears nothing until OnFrame. A second request before then replaces the id and
    // the action, and only the later one is sent.
    currently_connecting = connectId;
    if (onSuccess) BLEFinishConnecting.Set(std::move(onSuccess));
    if (onBroken) BLEBreakConnection.Set(std::move(onBroken));
    if (onFail) BLEFailConnection.Set(std::move(onFail));
    connectAction = [this] { Connect(currently_connecting); };
    return true;
}

void BKV_BLE::disconnectBT(const std::string& connectId) {
    const std::string address(AddressOf(connectId));
    LogDebug("disconnectBT address_info[0]{}", address);
    Wrapper().disconnectBT(address);
}

void BKV_BLE::startStopScanning(bool start) {
    // Records what was asked for, not what the plug-in reports.
    isScanning = start;
    Wrapper().startStopScanning(start);
}

std::optional<std::string> BKV_BLE::getMCUID(const std::string& address) const {
    LogDebug("Got MCUID: {}", address);
    return Wrapper().grabMCUID(address);
}

std::string BKV_BLE::getBluetoothVersion() const {
    std::string version = Wrapper().getBluetoothVersion();
    LogDebug("getBluetoothVersion={}", version);
    return version;
}

void BKV_BLE::OnCreate() {
    KeepFirstCopy(instance, *this);
}

void BKV_BLE::OnFrame() {
    // The action is taken out before it runs, so it runs once, and a request made during the call
    // is kept for the next frame.
    if (const auto connect = std::exchange(connectAction, nullptr)) connect();
}

void BKV_BLE::Connect(const std::string& connectId) {
    const std::string address(AddressOf(connectId));
    if (const std::optional<ConnectionType> type = ConnectionTypeOf(connectId)) {
        Wrapper().connectBT(address, static_cast<int>(*type));
    } else {
        // An id without a connection type never reaches the plug-in. It ends through the same
        // listener as a failed attempt, here on the main thread.
        connectionFail(address);
    }
}

void BKV_BLE::connectedSucceed(const std::string& address) {
    LogDebug("BKV BLE connection succeed {}", address);
    BLEFinishConnecting.CallOnce(address);
}

void BKV_BLE::connectionBroken(const std::string& address) {
    LogDebug("BKV BLE connection broken {}", address);
    BLEBreakConnection.CallOnce(address);
}

void BKV_BLE::connectionFail(const std::string& address) {
    LogDebug("BKV BLE connection failed {}", address);
    BLEFailConnection.CallOnce(address);
}

}  // namespace headset
