#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "headset/Prelude.h"
#include "headset/link/CallbackReceiver.h"
#include "headset/link/HeadsetReadings.h"
#include "headset/sdk/CallbackGate.h"
#include "platform/Clock.h"

namespace headset {

enum class KVConnectionState {
    NOTCONNECTED,
    CONNECTING,
    /// The plug-in has the link, but its report has not reached the main thread yet.
    CONNECTED_NOADDRESS,
    /// The headband's MCU id is not known yet.
    CONNECTED_NOID,
    READY,
};

/// A headband that the scan has found.
struct StringPair {
    /// Its connect id.
    std::string address;
    /// Its name, which holds the digit of its generation.
    std::string version;

    bool operator==(const StringPair&) const = default;
};

/// The one owner of the headband link: it starts the plug-in, scans, connects one headband at a time, and
/// holds the latest readings. Its operations and events belong to the main thread.
class BKV_Manager : public CallbackReceiver, public HeadsetReadings {
public:
    using CommandAcknowledgedEvent = Event<const std::string&>;
    using EegPacket = std::array<float, EEGConstants::HW_BUFFER_SIZE>;

    static inline Ref<BKV_Manager> instance;

    /// Appends every raw EEG packet to App/eeg.csv in the data folder.
    bool WriteEEGToFile = false;

    /// Twice for each connection: when the plug-in reports it, and when the link is first seen ready.
    Event<> connectionSuccessfulCallback;
    Event<> connectionBrokenCallback;
    /// Also when `DisconnectKV` cancels an attempt.
    Event<> connectionFailedCallback;
    Event<> bluetoothTurnedOffCallback;
    /// A filtered packet has arrived while the stream is on.
    Event<> rawEegGrabbed;
    Event<> rawPpgGrabbed;
    CommandAcknowledgedEvent onCommandAcknowledged;

    /// Starts the plug-in once the location permission is held. It may be called any number of times.
    void Init();
    bool IsInitCompleted() const { return bIsInitCompleted; }
    bool IsBluetoothEnabled() const { return bluetoothStatus; }
    /// Whether the plug-in has said anything about Bluetooth yet.
    bool BTStatusFetched() const { return hasBluetoothReport; }

    void SetScanning(bool scan);
    bool IsScanning() const;
    /// Does nothing while a connection is being made.
    void ClearList();
    /// Each address once, in the order found.
    std::vector<StringPair> GetScannedKelviruneList() const { return listAvailableDevices; }
    /// The seconds after which a running scan starts its list afresh.
    float GetRefreshTime() const { return std::chrono::duration<float>(period).count(); }

    /// False while another attempt is under way.
    bool ConnectKV(std::string connectId);
    void DisconnectKV();
    /// Forgets the link to that address, and tells the listeners.
    void ConnectionBroken(const std::string& address);

    /// Allocates nothing: screens ask in every frame.
    KVConnectionState GetConnectionState();
    bool IsLinkReady() { return GetConnectionState() == KVConnectionState::READY; }
    /// The connect id, "@" and the address that the plug-in reported; empty without a link.
    std::string GetConnectedKVAddress() const;
    /// The connect id of the attempt under way. It stays for the life of the link when the headband sends its
    /// MCU id unasked.
    std::string GetConnectingKVAddress() const { return Read(addressConnectingKV); }
    std::string GetConnectedKVMCUID() const { return Read(mcuid); }
    /// Holds the digit of the generation. It outlasts the link.
    std::string GetConnectedKVVersion() const { return Read(version); }
    std::string GetConnectedKVBattery() const { return Read(batteryLevel); }

    void sendCommand(const std::string& command);
    /// Only while the link is ready. A new connection starts with both streams off.
    void SetReceiveEEG(bool send);
    bool GetReceiveEEGState() const { return bEegStarted; }
    void SetReceivePPG(bool send);
    bool GetReceivePPGState() const { return bPpgStarted; }

    EegPacket GetRawEEG() const { return rawEEGData; }
    EegPacket GetFilteredEEG() const { return filteredEEGData; }
    /// Takes the latest packet, if one has come since the last call.
    std::vector<std::vector<int>> GetRawPPG();

private:
    static constexpr std::chrono::seconds period{6};

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// A listener for the plug-in's threads that runs the handler there and then.
    auto Published(auto handler);
    /// One that runs the handler on the main thread.
    auto HandedOver(auto handler);
    void StartPlugin();
    void ListenToReadings();

    void ClearListWhenDue();
    void AnnounceStateChange();
    Task PullMcuid();
    bool AwaitsMcuid() const;
    void AskForMcuid();
    void ForgetLink(const std::string& address);

    // Published.
    void Log(const std::string& text) const;
    void GetDeviceStatus(const std::string& status);
    void GetBattery(const std::string& text) { Publish(batteryLevel, text); }
    void grabMCUID(const std::string& id);
    void grabKelviruneVersion(const std::string& text);

    // Handed over.
    void InitComplete();
    void GetBTStatus(bool isOn);
    void FoundAvailableDevice(const std::string& address, const std::string& name);
    void ConnectionSucceed(const std::string& address);
    void ConnectionFailed(const std::string& address);
    void grabCommandACK(const std::string& acknowledgement);
    void grabRawEEG(const std::vector<float>& values);
    void grabFilteredEEG(const std::vector<float>& values);
    void grabRawPPG(const std::vector<int>& values);

    // Under `publishLock`.
    std::string addressConnectingKV, mcuid, version, connectionStatus, batteryLevel;

    // The main thread's own.
    std::vector<StringPair> listAvailableDevices;
    std::vector<std::string> connectedKVAddresses;
    KVConnectionState connectionState = KVConnectionState::NOTCONNECTED;
    KVConnectionState prevConnectionState = KVConnectionState::NOTCONNECTED;
    bool hasStartedPlugin = false;
    bool bIsInitCompleted = false;
    bool bluetoothStatus = false;
    bool hasBluetoothReport = false;
    bool bEegStarted = false;
    bool bPpgStarted = false;
    bool connectionSucceedCalledAlready = false;
    EegPacket rawEEGData{}, filteredEEGData{};
    std::vector<std::vector<int>> rawPPGData;
    platform::DateTime lastClear;
    TaskSlot pullMcuidTask;

    CallbackGate gate;
};

}  // namespace headset
