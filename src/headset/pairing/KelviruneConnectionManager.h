#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/helpers/StringEvent.h"
#include "headset/link/BKV_Manager.h"
#include "headset/pairing/ConnectStatus.h"
#include "headset/pairing/KelviruneConnections.h"

namespace headset {

/// Stands between the screens and the headset manager: it decides whether a connect may begin, remembers each
/// headset that connects, and tells the user of a lost link in whichever scene is open.
///
/// A scanned headset goes by its connect id, and a connected or saved one by an entry that starts with that
/// id. So addresses are matched by containment.
class KelviruneConnectionManager : public Component {
public:
    static inline Ref<KelviruneConnectionManager> instance;

    /// The scan list is emptied every few seconds. A headset in range is back in it within this many.
    static constexpr float REFILL_SECONDS = 0.25f;

    KelviruneConnections savedKVConnections;

    /// What an automatic reconnect would go by. The app makes none: the user taps the saved card.
    float ScanRefreshTime = 0;
    bool LockScanningToEnabled = false;
    bool AutoConnectEnabled = false;
    /// Holds until the next connection.
    bool DontShowDisconnectPopup = false;

    Event<> e_OnTryConnectProceed;
    /// The link is ready and the headset remembered. It may come twice for one connection.
    Event<> e_OnConnectSuccessful;
    Event<> e_OnConnectBroken;
    Event<> e_OnConnectFailed;
    Event<> e_OnBluetoothOff;
    /// With the saved address, before the list changes.
    StringEvent e_OnForgetDevice;

    /// Answers with a word of `ConnectStatus`. A refused request changes nothing.
    std::string_view TryConnectKelvirune(const std::string& address);
    /// If that headset is connected, its link ends a moment later, without a pop-up.
    void ForgetKelvirune(std::string address);
    /// Disconnects without a pop-up.
    void ForceDisconnectKV();
    /// False when Bluetooth is off.
    bool TryStartScanning();

    bool IsAddressDetected(const std::string& address) const;
    bool IsAddressConnected(const std::string& address) const;
    bool IsAddressConnecting(const std::string& address) const;
    bool IsRecentlyConnectedDevice(const std::string& address) const;
    std::vector<StringPair> GetScannedKelviruneExceptRecentlyConnected() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void LoadSavedKVConnections() { savedKVConnections.LoadFromLocal(); }

    void ConnectionSuccessful();
    void ConnectionBroken();
    void ConnectionFailed();
    void BluetoothTurnedOff();
    Task RememberOnceIdentified();
    KelviruneProperty ConnectedEntry() const;
    Task DisconnectShortly();
    /// Ends the link without telling of a lost headband.
    void DisconnectQuietly();

    void ShowDisconnectedPrompt();
    void ShowBluetoothTurnedOffPrompt();
    Task EndLostLinkAfterPrompt();
    void EndLostLink();

    Ref<BKV_Manager> bkvm;
    bool isCurrentlyConnecting = false;
    bool btOffFlag = false;
    TaskSlot lostLinkTask;
};

}  // namespace headset
