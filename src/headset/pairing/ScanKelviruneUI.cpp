/*
 * Runs a timed search, lists the headsets found as cards, and then follows the one that the user
 * taps. Populate is the search; Connect passes the choice to the manager, whose events move the
 * page on to progress, success or the way back. Showing progress stops the search task, so that a
 * late result cannot cover it. GoBackToSavedKelviruneScreen is the shared exit: it lifts the
 * blocker, brings the saved screen into view and deactivates this page, which removes the
 * listeners.
 */
#include "headset/pairing/ScanKelviruneUI.h"

#include <algorithm>

#include "formats/Text.h"
#include "foundation/popups/PopUpPanel.h"
#include "headset/link/Generation.h"
#include "headset/pairing/KelviruneConnectionManager.h"
#include "headset/pairing/SavedKelviruneUI.h"

namespace headset {
namespace {

/// A first-generation headset tells its id only once it is connected, so it has one only if it was before.
std::string ShortIdOf(const StringPair& headset) {
    if (IsSecondGeneration(headset.version)) return headset.address;
    auto known = KelviruneConnectionManager::instance->savedKVConnections.GetSavedDevices();
    // A saved address holds more than the scanned one, so it is searched for the scanned text and
    // not compared as a whole.
    std::erase_if(known,
                  [&](const auto& saved) { return !formats::Contains(saved.address, headset.address); });
    // The id is shown only when the match is unique. If "AB" was scanned and both "AB@1" and
    // "AB@2" are saved, either could be meant and the text stays empty.
    return known.size() == 1 ? known.front().shortenedId : "";
}

}  // namespace

void ScanKelviruneUI::OnEnable() {
    connectionStatusScreen->SetActive(false);
    foundDevicesPanel->Owner().SetActive(true);
    PopulateScannedKelvirune();

    KelviruneConnectionManager& manager = *KelviruneConnectionManager::instance;
    manager.e_OnTryConnectProceed.Add(*this, &ScanKelviruneUI::ShowConnectionStatusScreen);
    manager.e_OnConnectSuccessful.Add(*this, &ScanKelviruneUI::OnConnectSuccessful);
    manager.e_OnConnectBroken.Add(*this, &ScanKelviruneUI::GoBackToSavedKelviruneScreen);
    manager.e_OnConnectFailed.Add(*this, &ScanKelviruneUI::OnConnectFailed);
    manager.e_OnBluetoothOff.Add(*this, &ScanKelviruneUI::GoBackToSavedKelviruneScreen);
    manager.e_OnBluetoothOff.Add(*this, &ScanKelviruneUI::ShowBluetoothOffPopup);
}

void ScanKelviruneUI::OnDisable() {
    StopPopulateScannedKelvirune();
    const Ref<KelviruneConnectionManager> manager = KelviruneConnectionManager::instance;
    if (!manager) return;
    manager->e_OnTryConnectProceed.Remove(*this);
    manager->e_OnConnectSuccessful.Remove(*this);
    manager->e_OnConnectBroken.Remove(*this);
    manager->e_OnConnectFailed.Remove(*this);
    manager->e_OnBluetoothOff.Remove(*this);
}

Task ScanKelviruneUI::Populate() {
    ShowFoundDevices(false);
    ShowSearchStatus(true);
    BKV_Manager::instance->SetScanning(true);
    co_await KelviruneCardUI::StoreAll(scannedDeviceListParent);
    populatedKVCards.clear();
    co_await Seconds(SCAN_DURATION);
    // The scan list may have been emptied just as the 4 seconds ran out. An empty list gets
    // another 0.25 s to fill before the search counts as fruitless, 4.25 s in all.
    if (BKV_Manager::instance->GetScannedKelviruneList().empty()) {
        co_await Seconds(KelviruneConnectionManager::REFILL_SECONDS);
    }

    const auto found = KelviruneConnectionManager::instance->GetScannedKelviruneExceptRecentlyConnected();
    for (const StringPair& headset : found) AddCard(headset);
    ShowFoundDevices(!populatedKVCards.empty());
    ShowSearchStatus(false);
    // Has to follow ShowSearchStatus, which turns this screen on in either case. It stays up only
    // when no card was made, to show that nothing was found.
    searchStatusScreen->SetActive(populatedKVCards.empty());

    const bool hasScannedKV2 = std::ranges::any_of(found, IsSecondGeneration, &StringPair::version);
    // One second-generation headset alone leaves the button hidden, since there is nothing to tell
    // apart. One of each generation shows it.
    useQRScanningBtn->SetActive(hasScannedKV2 && found.size() > 1);
}

void ScanKelviruneUI::AddCard(const StringPair& headset) {
    const Ref card =
        KelviruneCardUI::Spawn(ObjectPoolHandler::PoolType::ScannedKelvirune, *scannedDeviceListParent);
    if (!card) return;
    card->UpdateInformation(headset.address, ShortIdOf(headset));
    card->button->onClick.Add(*this, &ScanKelviruneUI::Connect, card, headset);
    populatedKVCards.push_back(card);
    card->Owner().SetActive(true);
}

void ScanKelviruneUI::ShowFoundDevices(bool shown) {
    foundDevicesPanel->SetAlpha(shown ? 1 : 0);
    foundDevicesPanel->catchesTouches = shown;
}

void ScanKelviruneUI::ShowSearchStatus(bool searching) {
    searchStatusScreen->SetActive(true);
    searchingUI->SetActive(searching);
    noKelviruneUI->SetActive(!searching);
    backButton->SetActive(!searching);
}

// The card comes by value, so this reference still holds after the list's own is erased below.
void ScanKelviruneUI::Connect(Ref<KelviruneCardUI> card, const StringPair& headset) {
    connectedDeviceUI->SetText(card->deviceNameUI.front()->Text());
    const std::string_view status =
        KelviruneConnectionManager::instance->TryConnectKelvirune(headset.address);
    // The blocker also goes up when another attempt is already running, because that attempt's
    // events will end the wait.
    inputBlocker->SetActive(status == ConnectStatus::SUCCESS || status == ConnectStatus::CURRENTLYCONNECTING);
    ShowStatusPopUp(status, [this, status] { AfterRefusal(status); });
    // Set after the request, because ShowConnectionStatusScreen puts up the second-generation
    // image whatever the version, and would override this if it ran later.
    ShowGeneration(headset.version);
    if (status == ConnectStatus::INACTIVE) {
        std::erase(populatedKVCards, card);
        card->Store();
    }
}

// A headset that has gone out of range leads to a new search. When an attempt is already under way
// the page stays and waits for its outcome; any other status leads back to the saved screen.
void ScanKelviruneUI::AfterRefusal(std::string_view status) {
    if (status == ConnectStatus::INACTIVE) {
        PopulateScannedKelvirune();
    } else if (status != ConnectStatus::CURRENTLYCONNECTING) {
        GoBackToSavedKelviruneScreen();
    }
}

void ScanKelviruneUI::ShowGeneration(const std::string& version) {
    // A version that belongs to neither generation hides both images.
    kv1Image->SetActive(IsFirstGeneration(version));
    kv2Image->SetActive(IsSecondGeneration(version));
}

void ScanKelviruneUI::ShowConnectionStatusScreen() {
    kv1Image->SetActive(false);
    kv2Image->SetActive(true);
    ShowProgress(false);
}

void ScanKelviruneUI::ShowProgress(bool connected) {
    // A search still waiting would otherwise finish later and bring the list or the search status
    // back over the progress screen.
    StopPopulateScannedKelvirune();
    searchStatusScreen->SetActive(false);
    ShowFoundDevices(false);
    backButton->SetActive(false);
    connectionStatusScreen->SetActive(true);
    connectingFeedbackUI->SetActive(!connected);
    connectedFeedbackUI->SetActive(connected);
}

void ScanKelviruneUI::OnConnectSuccessful() {
    // The link now reports the version itself, which replaces the image chosen while connecting.
    ShowGeneration(BKV_Manager::instance->GetConnectedKVVersion());
    ShowProgress(true);
    connectedDeviceUI->SetText("KV " + ShortenedId(BKV_Manager::instance->GetConnectedKVMCUID()));
    inputBlocker->SetActive(false);
}

void ScanKelviruneUI::OnConnectFailed() {
    // The page and its blocker stay until the user confirms; going back then lifts the blocker.
    PopUpPanel::instance->ShowPopUp(PopUpPanel::OneButton{
        .message = "Popup_ConnectionLongTryAgain", .okCallback = [this] { GoBackToSavedKelviruneScreen(); }});
}

void ScanKelviruneUI::GoBackToSavedKelviruneScreen() {
    // Undoes the false that AddNewDevice set on the way to this page.
    KelviruneConnectionManager::instance->AutoConnectEnabled = true;
    inputBlocker->SetActive(false);
    savedKelviruneScreen->Owner().SetActive(true);
    savedKelviruneScreen->SetInView(true);
    // Comes last, since deactivating this object runs OnDisable and ends its listening.
    Owner().SetActive(false);
}

void ScanKelviruneUI::ShowBluetoothOffPopup() {
    if (BKV_Manager::instance->GetConnectedKVAddress().empty())
        PopUpPanel::instance->ShowPopUp("Popup_DeviceCheck");
}

}  // namespace headset
