/*
 * Runs the headband link from permission check to ready state. Plug-in callbacks arrive in two
 * ways: published handlers run on the calling thread and may write the locked strings, while
 * handed-over ones run on the main thread, where they may change the lists and flags and raise
 * events. ConnectKV leads to ConnectionSucceed, which starts polling for the MCU id; the link is
 * ready once status, address and id are all present. That state is derived when somebody asks, and
 * OnFrame announces a change in the last derived value.
 */
#include "headset/link/BKV_Manager.h"

#include <algorithm>

#include "engine/scene/Singleton.h"
#include "formats/Text.h"
#include "headset/link/BKV_BLE.h"
#include "headset/link/BKV_EEG.h"
#include "headset/link/ConnectId.h"
#include "headset/link/EegFile.h"
#include "headset/sdk/LogWords.h"
#include "platform/Permissions.h"
#include "platform/Screen.h"

namespace headset {
namespace {

using enum KVConnectionState;
using formats::Contains;

/// The time that a new link has to bring the headband's generation, with the first interval.
constexpr float MCUID_DELAY = 1;
// Polling therefore first asks 1.5 seconds after the connection, then every half second.
constexpr float MCUID_INTERVAL = 0.5f;
constexpr std::size_t SHORTEST_MCUID = 8;

BKV_BLE& Bluetooth() {
    return *BKV_BLE::instance;
}

/// The plug-in may add a marker to the address in a report.
std::string WithoutMarker(const std::string& address) {
    return formats::ReplaceAll(address, "<0>", "");
}

void CopyIfWhole(const std::vector<float>& values, BKV_Manager::EegPacket& packet) {
    // A packet of any other length is dropped whole and the previous one stays. A longer one would
    // run past the end of the array.
    if (values.size() == packet.size()) std::ranges::copy(values, packet.begin());
}

}  // namespace

auto BKV_Manager::Published(auto handler) {
    return gate.Guard(*this, handler);
}

auto BKV_Manager::HandedOver(auto handler) {
    return gate.Guard([this, handler](const auto&... arguments) {
        // bind_front copies the arguments, so a queued call doesn't depend on references that may
        // end with the plug-in's call. A report made on the main thread runs at once.
        CallbackEvent call = std::bind_front(handler, this, arguments...);
        SeparateThread() ? QueueInvoke(std::move(call)) : call();
    });
}

void BKV_Manager::Init() {
    if (bIsInitCompleted || !Device().permissions.IsGranted("android.permission.ACCESS_FINE_LOCATION"))
        return;
    // Init may come again before InitComplete has run. The flag keeps the listeners from being
    // added twice, and such a call only sets the scan going again.
    if (!std::exchange(hasStartedPlugin, true)) {
        StartPlugin();
        ListenToReadings();
    }
    SetScanning(true);
}

void BKV_Manager::SetScanning(bool scan) {
    LogDebug("BKV SetScanning isBluetoothPermissionGranted={}",
             TrueOrFalse(Bluetooth().isBluetoothPermissionGranted()));
    // Applies to either value of scan: asking again for a scan that is already running also
    // empties the list.
    if (IsScanning()) ClearList();
    LogDebug("BKV SetScanning {}", TrueOrFalse(scan));
    Bluetooth().startStopScanning(scan);
}

bool BKV_Manager::IsScanning() const {
    return Bluetooth().IsScanning();
}

void BKV_Manager::ClearList() {
    if (connectionState == CONNECTING) return;
    LogDebug("BKV Clearlist ");
    listAvailableDevices.clear();
    Bluetooth().clearList();
}

bool BKV_Manager::ConnectKV(std::string connectId) {
    // Reset before the request leaves, so that the first success report of this attempt is let
    // through.
    connectionSucceedCalledAlready = false;
    LogDebug("BKV ConnectKV {}", connectId);
    if (!Bluetooth().connectBT(connectId, HandedOver(&BKV_Manager::ConnectionSucceed),
                               HandedOver(&BKV_Manager::ConnectionBroken),
                               HandedOver(&BKV_Manager::ConnectionFailed))) {
        LogDebug("BKV Can't start connect");
        return false;
    }
    // Published only once the request is accepted, so a refusal leaves the id of the attempt under
    // way in place. The request itself goes out with a later frame, so no report can come before
    // this.
    Publish(addressConnectingKV, std::move(connectId));
    // An id that came after its link had ended would pass for this headband's.
    if (connectedKVAddresses.empty()) Publish(mcuid, "");
    ClearList();
    return true;
}

void BKV_Manager::DisconnectKV() {
    LogDebug("BKV DisconnectKV");
    if (const std::string entry = GetConnectedKVAddress(); !entry.empty()) {
        // An entry reads "id@address"; the part before "@" is the connect id, which disconnectBT
        // expects.
        Bluetooth().disconnectBT(entry.substr(0, entry.find('@')));
    } else if (const std::string pending = GetConnectingKVAddress(); !pending.empty()) {
        Bluetooth().disconnectBT(pending);
        connectionFailedCallback.Raise();
    }
}

void BKV_Manager::ConnectionBroken(const std::string& address) {
    LogDebug("BKV connection broken : {}", address);
    // The link is forgotten and the status emptied before the event, so listeners already see the
    // link as gone.
    ForgetLink(WithoutMarker(address));
    Publish(connectionStatus, "");
    connectionBrokenCallback.Raise();
}

KVConnectionState BKV_Manager::GetConnectionState() {
    // One lock covers the status and the id, so both come from the same moment. Any status other
    // than the two known texts, the empty one included, counts as not connected.
    const std::scoped_lock lock(publishLock);
    if (connectionStatus == BKV_BLE::getConnectingString()) {
        connectionState = CONNECTING;
    } else if (connectionStatus != BKV_BLE::getConnectedString()) {
        connectionState = NOTCONNECTED;
    } else if (connectedKVAddresses.empty()) {
        connectionState = CONNECTED_NOADDRESS;
    } else {
        connectionState = mcuid.empty() ? CONNECTED_NOID : READY;
    }
    return connectionState;
}

std::string BKV_Manager::GetConnectedKVAddress() const {
    return connectedKVAddresses.empty() ? "" : connectedKVAddresses.front();
}

void BKV_Manager::sendCommand(const std::string& command) {
    Bluetooth().sendCommand(command);
}

void BKV_Manager::SetReceiveEEG(bool send) {
    // This holds for stopping too: without a ready link neither call reaches the plug-in.
    if (!IsLinkReady()) return;
    LogDebug("BKV Set receive EEG {}", TrueOrFalse(send));
    send ? BKV_EEG::EEG_Start() : BKV_EEG::EEG_Stop();
    bEegStarted = send;
}

void BKV_Manager::SetReceivePPG(bool send) {
    LogDebug("BKV Set receive PPG {}", TrueOrFalse(send));
    // Nothing is sent to the plug-in. The flag only decides whether grabRawPPG raises its event;
    // packets are stored either way.
    bPpgStarted = send;
}

std::vector<std::vector<int>> BKV_Manager::GetRawPPG() {
    LogDebug("GetRawPPG result.Count = {}", rawPPGData.size());
    // The store is emptied as it is read, so a second call without a new packet returns an empty
    // list.
    return std::exchange(rawPPGData, {});
}

void BKV_Manager::OnCreate() {
    lastClear = Device().clock.UtcNow();
    KeepFirstCopy(instance, *this);
}

void BKV_Manager::OnStart() {
    CallbackReceiver::OnStart();
    Device().screen.SetNeverSleep(true);
    Init();
}

void BKV_Manager::OnFrame() {
    CallbackReceiver::OnFrame();
    ClearListWhenDue();
    AnnounceStateChange();
}

void BKV_Manager::OnDestroy() {
    if (BKV_BLE::instance) Bluetooth().shutdownBT();
}

void BKV_Manager::StartPlugin() {
    BKV_BLE::assignErrorLogDelegate(Published(&BKV_Manager::Log));
    Bluetooth().initializeBT(HandedOver(&BKV_Manager::InitComplete), Published(&BKV_Manager::GetDeviceStatus),
                             HandedOver(&BKV_Manager::GetBTStatus));
    BKV_EEG::assignBatteryStatus(Published(&BKV_Manager::GetBattery));
    BKV_BLE::assignScanCallBack(HandedOver(&BKV_Manager::FoundAvailableDevice));
}

// Handlers that write the main thread's members or raise events are handed over: raw and filtered
// EEG, PPG and command acknowledgements. Publishing one of these instead would let the plug-in's
// thread change data that the main thread is reading.
void BKV_Manager::ListenToReadings() {
    BKV_EEG::assignAttentionDelegate(Published(&BKV_Manager::grabAttention));
    BKV_EEG::assignRelaxationDelegate(Published(&BKV_Manager::grabRelaxation));
    BKV_EEG::assignMentalWorkloadDelegate(Published(&BKV_Manager::grabMentalWorkload));
    BKV_EEG::assignAccDelegate(Published(&BKV_Manager::grabAccelerometer));
    BKV_EEG::assignChannelDelegate(Published(&BKV_Manager::grabChannelStatus));
    BKV_EEG::assignGoodConnectionCheckDelegate(Published(&BKV_Manager::grabGoodConnection));
    BKV_EEG::assignSignalReadyStatusDelegate(Published(&BKV_Manager::grabSignalReady));
    BKV_EEG::assignMCUIDDelegate(Published(&BKV_Manager::grabMCUID));
    BKV_EEG::assignABDTDelegate(Published(&BKV_Manager::grabFrequencyBand));
    BKV_EEG::assignABDTRawDelegate(Published(&BKV_Manager::grabFrequencyBandRaw));
    BKV_EEG::assignABDTNormDelegate(Published(&BKV_Manager::grabFrequencyBandNorm));
    BKV_EEG::assignRawDataDelegateFloat(HandedOver(&BKV_Manager::grabRawEEG));
    BKV_EEG::assignEnvironmentDataDelegate(Published(&BKV_Manager::grabEnvironmentData));
    BKV_EEG::assignFWVERDelegate(Published(&BKV_Manager::grabFWVER));
    BKV_EEG::assignOTAResultDelegate(Published(&BKV_Manager::grabOTAResult));
    BKV_EEG::assignOTAUploadingProgressDelegate(Published(&BKV_Manager::grabOTAUploadingProgress));
    BKV_EEG::assignDirectionDelegate(Published(&BKV_Manager::grabDirection));
    BKV_EEG::assignCommandACKDelegate(HandedOver(&BKV_Manager::grabCommandACK));
    BKV_EEG::assignCalibrationParametersDelegate(Published(&BKV_Manager::grabCalibrationParameters));
    BKV_EEG::assignSPO2AndHeartRateDelegate(Published(&BKV_Manager::grabSPO2AndHeartRate));
    BKV_EEG::assignPPGDataDelegate(HandedOver(&BKV_Manager::grabRawPPG));
    BKV_EEG::assignEEGImpedanceDelegate(Published(&BKV_Manager::grabEEGImpedance));
    BKV_EEG::assignKelviruneVersionDelegate(Published(&BKV_Manager::grabKelviruneVersion));
    BKV_EEG::assignFilteredDataDelegate(HandedOver(&BKV_Manager::grabFilteredEEG));
}

void BKV_Manager::ClearListWhenDue() {
    // The phone's clock may also be set back.
    const platform::DateTime now = Device().clock.UtcNow();
    // If the clock goes back an hour, the difference is minus one hour; its absolute value exceeds
    // six seconds, so the list is cleared now rather than after the hour has passed again.
    if (!IsScanning() || std::chrono::abs(now - lastClear) <= period) return;
    // Set even if ClearList then declines because of a connection attempt; the next try comes a
    // full period later.
    lastClear = now;
    ClearList();
}

void BKV_Manager::AnnounceStateChange() {
    // connectionState changes only in GetConnectionState, AskForMcuid and InitComplete. An id that
    // the headband sends unasked is therefore announced only after something has called
    // GetConnectionState.
    if (connectionState == prevConnectionState) return;
    LogDebug("BKV Connection state, {} -> {}", static_cast<int>(prevConnectionState),
             static_cast<int>(connectionState));
    prevConnectionState = connectionState;
    if (connectionState == READY) connectionSuccessfulCallback.Raise();
}

Task BKV_Manager::PullMcuid() {
    co_await Seconds(MCUID_DELAY);
    while (AwaitsMcuid()) {
        co_await Seconds(MCUID_INTERVAL);
        // Checked again because the id may have arrived, or the link ended, during the wait.
        if (AwaitsMcuid()) AskForMcuid();
    }
}

bool BKV_Manager::AwaitsMcuid() const {
    const std::scoped_lock lock(publishLock);
    return connectionStatus == BKV_BLE::getConnectedString() && !addressConnectingKV.empty() && mcuid.empty();
}

void BKV_Manager::AskForMcuid() {
    // Only the first generation has an id of its own to give.
    const std::string connectId = GetConnectingKVAddress();
    const std::string id =
        Contains(GetConnectedKVVersion(), "1") ? Bluetooth().getMCUID(connectId).value_or("") : connectId;
    // A missing answer becomes an empty string. Like a seven-character id, it is too short, so
    // nothing is published and the loop asks again.
    if (id.size() >= SHORTEST_MCUID) {
        Publish(mcuid, id);
        Publish(addressConnectingKV, "");
        connectionState = READY;
    }
    LogDebug("BKV Pull mcuid: {}", GetConnectedKVMCUID());
}

void BKV_Manager::ForgetLink(const std::string& address) {
    const std::string key = formats::Trim(AddressOf(address));
    // The key may match either half of an entry, the connect id or the reported address.
    std::erase_if(connectedKVAddresses, [&](const std::string& entry) { return Contains(entry, key); });
    bEegStarted = bPpgStarted = false;
    for (std::string* text : {&addressConnectingKV, &mcuid, &batteryLevel}) Publish(*text, "");
    ClearList();
}

void BKV_Manager::Log(const std::string& text) const {
    LogDebug("BKV SDK LOG: {}", text);
}

void BKV_Manager::GetDeviceStatus(const std::string& status) {
    LogDebug("\t {} for address: {}", status, GetConnectingKVAddress());
    Publish(connectionStatus, status);
}

void BKV_Manager::grabMCUID(const std::string& id) {
    // An empty id would take a ready link back to a state that nothing ends.
    if (!id.empty()) Publish(mcuid, id);
}

void BKV_Manager::grabKelviruneVersion(const std::string& text) {
    LogDebug("grabKelviruneVersion version={}", text);
    Publish(version, text);
}

void BKV_Manager::InitComplete() {
    for (std::string* text : {&addressConnectingKV, &mcuid, &connectionStatus}) Publish(*text, "");
    connectedKVAddresses.clear();
    bEegStarted = bPpgStarted = false;
    // Set before ClearList, which would do nothing if the state were still CONNECTING.
    connectionState = NOTCONNECTED;
    ClearList();
    bIsInitCompleted = true;
}

void BKV_Manager::GetBTStatus(bool isOn) {
    hasBluetoothReport = true;
    LogDebug("BKV BT setting changed: {}", TrueOrFalse(isOn));
    bluetoothStatus = isOn;
    ClearList();
    if (!isOn) {
        // With no pending id, a success report that arrives late is answered with a disconnect in
        // ConnectionSucceed.
        Publish(addressConnectingKV, "");
        bluetoothTurnedOffCallback.Raise();
    }
    SetScanning(isOn);
}

void BKV_Manager::FoundAvailableDevice(const std::string& address, const std::string& name) {
    // The second generation needs Bluetooth 5.
    if (Contains(name, "2") && !Contains(Bluetooth().getBluetoothVersion(), "5")) return;

    LogDebug("BKV found available device : {} name: {}; list of {}", address, name,
             listAvailableDevices.size());
    // Only the address counts, so a known headband that reports a new name keeps its old one.
    if (std::ranges::find(listAvailableDevices, address, &StringPair::address) !=
        listAvailableDevices.end()) {
        LogDebug("BKV repeated device ID.  Not adding to list");
        return;
    }
    listAvailableDevices.push_back({address, name});
}

void BKV_Manager::ConnectionSucceed(const std::string& address) {
    // Later reports for the same attempt are dropped; otherwise they would add a second entry and
    // restart the polling.
    if (std::exchange(connectionSucceedCalledAlready, true)) return;
    LogDebug("BKV connection succeed : {}", address);
    const std::string connectId = GetConnectingKVAddress();
    // The attempt has ended already. Such a link could never become ready, and would bar every other.
    if (connectId.empty()) return Bluetooth().disconnectBT(WithoutMarker(address));

    connectedKVAddresses.push_back(connectId + '@' + WithoutMarker(address));
    bEegStarted = bPpgStarted = false;
    // Replaces any polling left from an earlier link.
    Restart(pullMcuidTask, PullMcuid());
    connectionSuccessfulCallback.Raise();
}

void BKV_Manager::ConnectionFailed(const std::string& address) {
    LogDebug("BKV connection failed : {}", address);
    ForgetLink(address);
    connectionFailedCallback.Raise();
}

void BKV_Manager::grabCommandACK(const std::string& acknowledgement) {
    LogDebug("grabCommandACK ack={}", acknowledgement);
    onCommandAcknowledged.Raise(acknowledgement);
}

void BKV_Manager::grabRawEEG(const std::vector<float>& values) {
    LogDebug("Received EEG data");
    CopyIfWhole(values, rawEEGData);
    // The file gets every packet, including those of a length that CopyIfWhole drops, whether or
    // not the stream is on.
    if (WriteEEGToFile) AppendToEegFile(values);
}

void BKV_Manager::grabFilteredEEG(const std::vector<float>& values) {
    LogDebug("Received Filtered EEG data");
    CopyIfWhole(values, filteredEEGData);
    // The packet is stored in any case; only the event depends on the stream.
    if (bEegStarted) rawEegGrabbed.Raise();
}

void BKV_Manager::grabRawPPG(const std::vector<int>& values) {
    // The log line below reads the first two values.
    if (values.size() < 2) return;
    LogDebug("Received PPG data: rawPPG[0]={} rawPPG[1]={}", values[0], values[1]);
    // Replaces a packet that nobody has taken, so at most one is waiting.
    rawPPGData = {values};
    if (bPpgStarted) rawPpgGrabbed.Raise();
}

}  // namespace headset
