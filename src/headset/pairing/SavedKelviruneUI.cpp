/*
 * Shows the recently connected headset as a single card and keeps that card in step with the link.
 * Populate rebuilds the card from the saved connections, while a second task polls the manager at
 * the end of each frame and sets the card's status. A tap on the card asks the manager to connect
 * and puts up a blocker, which the manager's success, failure, broken-link and Bluetooth-off
 * events take down again. The add button leads to the scan screen after checks on permission, link
 * state and Bluetooth.
 */
#include "headset/pairing/SavedKelviruneUI.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"
#include "formats/Text.h"
#include "foundation/android/ForceAskPermission.h"
#include "foundation/popups/PopUpPanel.h"
#include "headset/link/BKV_BLE.h"
#include "headset/link/Generation.h"
#include "headset/pairing/KelviruneConnectionManager.h"
#include "headset/signal/SignalQualityCheck.h"

namespace headset {
namespace {

using ConnectionStatus = KelviruneCardUI::ConnectionStatus;

constexpr int COMPATIBILITY_EXTRA_HEIGHT = 20;

KelviruneConnectionManager& Manager() {
    return *KelviruneConnectionManager::instance;
}

// The order decides: a connected headset is reported as such whether or not it is in the scan
// list, and so is one that is connecting. Only then does detection tell NOTCONNECTED, in range,
// from INACTIVE, not seen.
ConnectionStatus StatusOf(const std::string& address) {
    if (Manager().IsAddressConnected(address)) return ConnectionStatus::CONNECTED;
    if (Manager().IsAddressConnecting(address)) return ConnectionStatus::CONNECTING;
    return Manager().IsAddressDetected(address) ? ConnectionStatus::NOTCONNECTED : ConnectionStatus::INACTIVE;
}

}  // namespace

void SavedKelviruneUI::OnEnable() {
    BKV_Manager::instance->SetReceiveEEG(true);
    Repopulate();
    Restart(displayUpdateTask, UpdateDisplayEachFrame());

    KelviruneConnectionManager& manager = Manager();
    manager.LockScanningToEnabled = true;
    manager.TryStartScanning();
    manager.e_OnConnectSuccessful.Add(*this, &SavedKelviruneUI::OnConnectSuccessful);
    manager.e_OnConnectBroken.Add(*this, &SavedKelviruneUI::OnConnectBroken);
    manager.e_OnConnectFailed.Add(*this, &SavedKelviruneUI::OnConnectFailed);
    manager.e_OnForgetDevice.Add(*this, &SavedKelviruneUI::RemoveKelviruneCardViaAddress);
    // An attempt that Bluetooth cuts short ends with no other event.
    manager.e_OnBluetoothOff.Add(*this, &SavedKelviruneUI::Unblock);
}

void SavedKelviruneUI::OnDisable() {
    StopListUpdate();
    // The events that would take the blocker down are no longer heard once the listeners below are
    // removed.
    Unblock();
    // The two singletons are tested because this may run after either is gone, as when a scene is
    // torn down.
    if (BKV_Manager::instance) BKV_Manager::instance->SetReceiveEEG(false);
    if (!KelviruneConnectionManager::instance) return;

    KelviruneConnectionManager& manager = Manager();
    manager.LockScanningToEnabled = false;
    manager.e_OnConnectSuccessful.Remove(*this);
    manager.e_OnConnectBroken.Remove(*this);
    manager.e_OnConnectFailed.Remove(*this);
    manager.e_OnForgetDevice.Remove(*this);
    manager.e_OnBluetoothOff.Remove(*this);
}

// Restarting this task replaces a run that is still waiting. The old cards are stored before the
// list is cleared and the new one added, so two never stand side by side. The position and layout
// are set a frame later, once the new card is active.
Task SavedKelviruneUI::Populate() {
    savedDeviceListParent->SetActive(true);
    co_await KelviruneCardUI::StoreAll(savedDeviceListParent);
    if (connectedDeviceParent) co_await KelviruneCardUI::StoreAll(connectedDeviceParent);
    populatedKVCards.clear();
    AddCard();
    UpdateDisplay();

    co_await NextFrame();
    savedDeviceListParent->Transform().SetPosition({0, 0});
    savedDeviceListParent->InvalidateLayout();
    Ui().UpdateLayout();
}

void SavedKelviruneUI::AddCard() {
    const KelviruneProperty* recent = Manager().savedKVConnections.RecentlyConnectedDevice();
    if (!recent) return;
    auto* card = KelviruneCardUI::Spawn(ObjectPoolHandler::PoolType::SavedKelvirune, *savedDeviceListParent);
    if (!card) return;

    ShowEntry(*card, *recent);
    // The address is bound to the click, so a tap asks for the headset that the card was built
    // for.
    card->button->onClick.Add(*this, &SavedKelviruneUI::Reconnect, recent->address);
    populatedKVCards.emplace_back(card);
    card->Owner().SetActive(true);
}

void SavedKelviruneUI::ShowEntry(KelviruneCardUI& card, const KelviruneProperty& entry) {
    card.UpdateInformation(entry.address, entry.shortenedId, entry.dateSaved, entry.timeSaved,
                           Manager().IsRecentlyConnectedDevice(entry.address));
}

Task SavedKelviruneUI::UpdateDisplayEachFrame() {
    while (true) {
        co_await EndOfFrame();
        UpdateDisplay();
    }
}

void SavedKelviruneUI::UpdateDisplay() {
    // Without a card there is no status, and ShownStatus answers with an empty optional.
    if (populatedKVCards.empty()) shownStatus.reset();
    for (const Ref<KelviruneCardUI>& card : populatedKVCards) {
        shownStatus = SteadyStatusOf(*card);
        card->SetConnectionStatus(*shownStatus);
        // Index 0 is the card's place, so 1 keeps the guide button right below it. The test spares
        // a reorder on frames where it already stands there.
        if (deviceConnectionGuideBtn->SiblingIndex() != 1) deviceConnectionGuideBtn->SetSiblingIndex(1);
    }
    // An empty optional differs from both values, so the button also shows when there is no card.
    addDeviceBtn->SetActive(shownStatus != ConnectionStatus::CONNECTED &&
                            shownStatus != ConnectionStatus::CONNECTING);
}

/// Keeps the card from blinking "Unavailable" each time the scan list starts afresh.
ConnectionStatus SavedKelviruneUI::SteadyStatusOf(const KelviruneCardUI& card) {
    // With frames of 0.1 s and a limit of 0.25 s, a card that showed NOTCONNECTED keeps it at 0.1
    // and 0.2 s unseen and turns INACTIVE at 0.3 s. From then on shownStatus is INACTIVE, so only
    // a real sighting brings NOTCONNECTED back. Any other status sets the count to 0.
    const ConnectionStatus status = StatusOf(card.GetAddress());
    const bool unseen = status == ConnectionStatus::INACTIVE;
    unseenSeconds = unseen ? unseenSeconds + FrameTime() : 0;
    const bool mayReturn = unseen && shownStatus == ConnectionStatus::NOTCONNECTED &&
                           unseenSeconds < KelviruneConnectionManager::REFILL_SECONDS;
    return mayReturn ? ConnectionStatus::NOTCONNECTED : status;
}

// A refusal needs no blocker under its pop-up, and would leave it up if another pop-up took that one's place.
void SavedKelviruneUI::Reconnect(const std::string& address) {
    if (!BKV_Manager::instance->IsBluetoothEnabled())
        return PopUpPanel::instance->ShowPopUp("Popup_DeviceCheck");
    const std::string_view status = Manager().TryConnectKelvirune(address);
    inputBlocker->SetActive(status == ConnectStatus::SUCCESS);
    ShowStatusPopUp(status);
}

void SavedKelviruneUI::AddNewDevice() {
    if (!ForceAskPermission::instance->PermissionCheck()) return;
    const KVConnectionState state = BKV_Manager::instance->GetConnectionState();
    // READY is tested first because it, too, differs from NOTCONNECTED. What remains after it is a
    // link still in progress, which gets a different message.
    if (state == KVConnectionState::READY) return ShowStatusPopUp(ConnectStatus::DISCONNECTFIRST);
    if (state != KVConnectionState::NOTCONNECTED) return ShowStatusPopUp(ConnectStatus::CURRENTLYCONNECTING);
    if (!Manager().TryStartScanning()) return PopUpPanel::instance->ShowPopUp("Popup_DeviceCheck");

    Manager().AutoConnectEnabled = false;
    // A version text that contains a 5, such as "5.2", opens the scan screen at once. With "4.2"
    // the user first has to confirm a notice.
    if (formats::Contains(BKV_BLE::instance->getBluetoothVersion(), "5")) return OpenScanScreen();
    PopUpPanel::instance->ShowPopUp(
        PopUpPanel::OneButton{.message = "BluetoothCompatibilityDesc",
                              .okCallback = [this] { OpenScanScreen(); },
                              .messageAdjustedHeight = COMPATIBILITY_EXTRA_HEIGHT});
}

void SavedKelviruneUI::OpenScanScreen() {
    scanKelviruneScreen->SetActive(true);
    SetInView(false);
}

void SavedKelviruneUI::SetInView(bool inView) {
    // The bottom buttons lie outside this object's own group, so both are faded and both stop
    // catching touches.
    for (AlphaGroup* group : {&Owner().Get<AlphaGroup>(), &*bottomButtons}) {
        group->SetAlpha(inView ? 1 : 0);
        group->catchesTouches = inView;
    }
}

// The headset has just been saved again, with this connection's time, also when its card shows already.
void SavedKelviruneUI::OnConnectSuccessful() {
    const KelviruneProperty* recent = Manager().savedKVConnections.RecentlyConnectedDevice();
    // With no recent headset nothing matches and the list is built anew, so recent is not null
    // where it is dereferenced below.
    const auto shown = std::ranges::find_if(populatedKVCards, [&](const Ref<KelviruneCardUI>& card) {
        return recent && card->GetAddress() == recent->address;
    });
    if (shown == populatedKVCards.end()) {
        Repopulate();
    } else {
        ShowEntry(**shown, *recent);
    }
    const bool needsCheck = IsSecondGeneration(BKV_Manager::instance->GetConnectedKVVersion());
    // While the scan screen is open it shows the result of the connection itself, and the sensor
    // check stays closed.
    if (needsCheck && !scanKelviruneScreen->IsActive() && SignalQualityCheck::instance) {
        SignalQualityCheck::instance->ToggleSensorContactCheckPanel(true);
    }
    Unblock();
}

void SavedKelviruneUI::OnConnectFailed() {
    Repopulate();
    Unblock();
    PopUpPanel::instance->ShowPopUp("Popup_ConnectionLongTryAgain");
}

void SavedKelviruneUI::OnConnectBroken() {
    Repopulate();
    Unblock();
}

void SavedKelviruneUI::RemoveKelviruneCardViaAddress(const std::string& address) {
    LogDebug("ON FORGET");
    // The forget event comes before the saved list changes, so a rebuild at this point could still
    // find the headset and bring its card back. The card is therefore taken out by its address.
    const auto card = std::ranges::find(populatedKVCards, address, &KelviruneCardUI::GetAddress);
    if (card == populatedKVCards.end()) return;
    LogDebug("ON FORGET REMOVE");
    RemoveKelviruneCard(**card);
}

void SavedKelviruneUI::RemoveKelviruneCard(KelviruneCardUI& card) {
    card.Store();
    // A stored card has to leave the list as well, or UpdateDisplay would go on setting its
    // status. With the list empty, the next update clears shownStatus.
    std::erase(populatedKVCards, Ref(card));
}

}  // namespace headset
