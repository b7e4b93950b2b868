/*
 * Decides when a headset may be connected, remembers the ones that were, and tells the user when a
 * link is lost. `TryConnectKelvirune` sets `isCurrentlyConnecting`, and the outcome comes back
 * through the callbacks that `OnStart` registers on `bkvm`, each of which clears it on its path.
 * They pass the news on as `e_On...` events, two of which this class also hears itself to show its
 * prompts. A loss of Bluetooth takes one more step, through `btOffFlag` and the next frame.
 * `OnStart` must have run before the other methods use `bkvm`.
 */
#include "headset/pairing/KelviruneConnectionManager.h"

#include <algorithm>

#include "engine/scene/WhileAlive.h"
#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/popups/PopUpPanel.h"
#include "headset/signal/SignalQualityCheck.h"

namespace headset {
namespace {

using formats::Contains;
using formats::Trim;

constexpr float FORGET_DISCONNECT_DELAY = 0.7f;

// Does nothing when there is no pop-up panel; `onOk` is then not run either.
void ShowPrompt(std::string message, Action onOk) {
    if (const Ref<PopUpPanel> popUp = PopUpPanel::instance) {
        popUp->ShowPopUp(PopUpPanel::OneButton{.message = std::move(message), .okCallback = std::move(onOk)});
    }
}

void CloseSignalCheck() {
    const Ref<SignalQualityCheck> check = SignalQualityCheck::instance;
    if (!check) return;
    if (check->sensorContactCheckPanel->IsActive()) check->ToggleSensorContactCheckPanel(false);
    if (check->signalQualityCheckPanel->IsActive()) check->ToggleSignalQualityCheckPanel(false);
}

}  // namespace

// The first manager keeps the place; a later one does not replace it.
void KelviruneConnectionManager::OnCreate() {
    if (!instance) instance = *this;
}

void KelviruneConnectionManager::OnStart() {
    using Self = KelviruneConnectionManager;
    bkvm = BKV_Manager::instance;
    // Loaded before the listeners are added, so that a successful connection is compared with the
    // saved devices.
    LoadSavedKVConnections();
    bkvm->connectionSuccessfulCallback.Add(*this, &Self::ConnectionSuccessful);
    bkvm->connectionBrokenCallback.Add(*this, &Self::ConnectionBroken);
    e_OnConnectBroken.Add(*this, &Self::ShowDisconnectedPrompt);
    bkvm->connectionFailedCallback.Add(*this, &Self::ConnectionFailed);
    bkvm->bluetoothTurnedOffCallback.Add(*this, &Self::BluetoothTurnedOff);
    e_OnBluetoothOff.Add(*this, &Self::ShowBluetoothTurnedOffPrompt);
    ScanRefreshTime = bkvm->GetRefreshTime();
    LockScanningToEnabled = false;
}

void KelviruneConnectionManager::OnFrame() {
    // The callback only sets this flag and the event is raised here, in the frame loop. Several
    // callbacks before one frame raise it once.
    if (!btOffFlag) return;
    e_OnBluetoothOff.Raise();
    btOffFlag = false;
}

// The order of the tests decides the answer: a running attempt comes first, then an existing
// connection, and only then whether the scan has found the address. Only SUCCESS starts anything.
std::string_view KelviruneConnectionManager::TryConnectKelvirune(const std::string& address) {
    if (isCurrentlyConnecting) return ConnectStatus::CURRENTLYCONNECTING;
    if (const std::string connected = bkvm->GetConnectedKVAddress(); !connected.empty()) {
        return Contains(connected, address) ? ConnectStatus::ALREADYCONNECTED
                                            : ConnectStatus::DISCONNECTFIRST;
    }
    if (!IsAddressDetected(address)) return ConnectStatus::INACTIVE;

    // Set before the call: if `ConnectKV` reported a failure at once, setting it afterwards would
    // undo the reset and refuse every later attempt.
    isCurrentlyConnecting = true;
    // Drops an "@" and what follows, then outer spaces: "AB12 @x" becomes "AB12". Without "@" the
    // whole address is kept.
    bkvm->ConnectKV(Trim(address.substr(0, address.find('@'))));
    e_OnTryConnectProceed.Raise();
    return ConnectStatus::SUCCESS;
}

// Takes the address by value, so it stays valid even if the caller's string belongs to an entry or
// card that goes away here. Listeners are told before the entry is removed and can still look it
// up.
void KelviruneConnectionManager::ForgetKelvirune(std::string address) {
    e_OnForgetDevice.Raise(address);
    savedKVConnections.ForgetSavedDevice(address);
    if (address == bkvm->GetConnectedKVAddress()) Start(DisconnectShortly());
}

Task KelviruneConnectionManager::DisconnectShortly() {
    co_await Seconds(FORGET_DISCONNECT_DELAY);
    DisconnectQuietly();
}

// Unlike forgetting, this also turns automatic connection off, so the headset is not picked up
// again straight away.
void KelviruneConnectionManager::ForceDisconnectKV() {
    AutoConnectEnabled = false;
    DisconnectQuietly();
}

void KelviruneConnectionManager::DisconnectQuietly() {
    // Asked for, so no lost headband to tell of; the next connection tells of its own loss again.
    DontShowDisconnectPopup = true;
    bkvm->DisconnectKV();
}

bool KelviruneConnectionManager::TryStartScanning() {
    if (!bkvm->IsScanning()) bkvm->SetScanning(true);
    // Asks a second time only if Bluetooth is on and the first request did not take effect. The
    // result tells whether Bluetooth is on, not whether the scan runs.
    if (bkvm->IsBluetoothEnabled() && !bkvm->IsScanning()) bkvm->SetScanning(true);
    return bkvm->IsBluetoothEnabled();
}

bool KelviruneConnectionManager::IsAddressDetected(const std::string& address) const {
    return std::ranges::any_of(bkvm->GetScannedKelviruneList(),
                               [&](const StringPair& scanned) { return Contains(address, scanned.address); });
}

bool KelviruneConnectionManager::IsAddressConnected(const std::string& address) const {
    return Contains(bkvm->GetConnectedKVAddress(), Trim(address));
}

bool KelviruneConnectionManager::IsAddressConnecting(const std::string& address) const {
    const std::string pending = Trim(bkvm->GetConnectingKVAddress());
    // An empty text is part of any text, so without the first test every address would count as
    // connecting while none is.
    return !pending.empty() && Contains(address, pending);
}

// Ignores letter case and outer spaces, as the saved and the given address may be written
// differently. False when no device is saved as recent.
bool KelviruneConnectionManager::IsRecentlyConnectedDevice(const std::string& address) const {
    const KelviruneProperty* recent = savedKVConnections.RecentlyConnectedDevice();
    return recent && Trim(formats::ToLower(recent->address)) == Trim(formats::ToLower(address));
}

std::vector<StringPair> KelviruneConnectionManager::GetScannedKelviruneExceptRecentlyConnected() const {
    // A copy, so the erasing below does not touch the list of `bkvm`.
    std::vector<StringPair> scanned = bkvm->GetScannedKelviruneList();
    if (const KelviruneProperty* recent = savedKVConnections.RecentlyConnectedDevice()) {
        std::erase_if(scanned,
                      [&](const StringPair& each) { return Contains(recent->address, Trim(each.address)); });
    }
    return scanned;
}

void KelviruneConnectionManager::ConnectionSuccessful() {
    LogDebug("BKV Added ConnectionSuccessful() listener.");
    Start(RememberOnceIdentified());
}

void KelviruneConnectionManager::ConnectionBroken() {
    LogDebug("BKV Added ConnectionBroken() listener.");
    // Listeners run before the flag is cleared, so one that tries to reconnect from inside this
    // event during an attempt is still answered with CURRENTLYCONNECTING.
    e_OnConnectBroken.Raise();
    isCurrentlyConnecting = false;
}

void KelviruneConnectionManager::ConnectionFailed() {
    LogDebug("BKV Added ConnectionFailed() listener.");
    e_OnConnectFailed.Raise();
    isCurrentlyConnecting = false;
}

void KelviruneConnectionManager::BluetoothTurnedOff() {
    LogDebug("BKV Added BluetoothTurnedOff() listener.");
    isCurrentlyConnecting = false;
    btOffFlag = true;
}

Task KelviruneConnectionManager::RememberOnceIdentified() {
    co_await NextFrame();
    // Both flags are reset before the wait for the id, so a headset that is slow to send it
    // neither blocks other requests nor loses its disconnect prompt.
    DontShowDisconnectPopup = false;
    isCurrentlyConnecting = false;
    // An id that arrives after its link has ended belongs to no address.
    co_await Until(
        [this] { return !bkvm->GetConnectedKVMCUID().empty() && !bkvm->GetConnectedKVAddress().empty(); });
    savedKVConnections.RememberDevice(ConnectedEntry(), true);
    e_OnConnectSuccessful.Raise();
}

// Looks the headset up by id, not by address. Exactly one match returns the saved entry with its
// stored details; none or several give a new entry built from the current link. The erasing works
// on a copy of the saved list.
KelviruneProperty KelviruneConnectionManager::ConnectedEntry() const {
    const std::string mcuid = bkvm->GetConnectedKVMCUID();
    std::vector<KelviruneProperty> known = savedKVConnections.GetSavedDevices();
    std::erase_if(known, [&](const KelviruneProperty& saved) { return saved.id != mcuid; });
    if (known.size() == 1) return known.front();
    return {.address = bkvm->GetConnectedKVAddress(), .id = mcuid, .shortenedId = ShortenedId(mcuid)};
}

void KelviruneConnectionManager::ShowDisconnectedPrompt() {
    // Silent after a disconnect that was asked for, and when the link is ready again by the time
    // the event is handled.
    if (DontShowDisconnectPopup || bkvm->IsLinkReady()) return;
    ShowPrompt(Localized("Popup_KelviruneDisconnected"), CloseSignalCheck);
}

void KelviruneConnectionManager::ShowBluetoothTurnedOffPrompt() {
    if (bkvm->GetConnectedKVAddress().empty() && !isCurrentlyConnecting) return;
    ShowPrompt(Localized("NoBluetooth") + "\n" + Localized("PopUp_Bluetooth"),
               WhileAlive(*this, [this] { EndLostLink(); }));
    // OK and this task may both reach `EndLostLink`; the second call finds the entry gone and does
    // nothing.
    Restart(lostLinkTask, EndLostLinkAfterPrompt());
}

/// The prompt can go without its OK: with its scene, or under another pop-up. An entry that outlived its link
/// would refuse every later connect.
Task KelviruneConnectionManager::EndLostLinkAfterPrompt() {
    const Ref<PopUpPanel> popUp = PopUpPanel::instance;
    // Also ends when the panel itself is destroyed, otherwise the entry would stay for good.
    co_await Until([&popUp] { return !popUp || !popUp->GetPopupStatus(); });
    EndLostLink();
}

// Reads the state anew, because the link may have come back while the prompt was open. Only an
// address that is still listed without a connection is reported as broken.
void KelviruneConnectionManager::EndLostLink() {
    const std::string entry = bkvm->GetConnectedKVAddress();
    const bool isLost = bkvm->GetConnectionState() == KVConnectionState::NOTCONNECTED;
    if (isLost && !entry.empty()) bkvm->ConnectionBroken(entry);
}

}  // namespace headset
