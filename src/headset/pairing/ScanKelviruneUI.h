#pragma once

#include <vector>

#include "engine/ui/graphics/AlphaGroup.h"
#include "headset/pairing/KelviruneCardUI.h"

namespace headset {

class SavedKelviruneUI;
struct StringPair;

/// The page that searches for headsets, lists them, and follows the chosen one until it is connected. Each
/// time it is activated it searches anew.
class ScanKelviruneUI : public Component {
public:
    static constexpr float SCAN_DURATION = 4;

    Ref<Object> scannedDeviceListParent;
    Ref<AlphaGroup> foundDevicesPanel;
    /// Up while a connect is pending.
    Ref<Object> inputBlocker;
    Ref<Object> backButton;
    Ref<Object> useQRScanningBtn;

    Ref<Object> searchStatusScreen;
    Ref<Object> searchingUI;
    Ref<Object> noKelviruneUI;

    Ref<Object> connectionStatusScreen;
    Ref<Object> connectingFeedbackUI;
    Ref<Object> connectedFeedbackUI;
    Ref<Object> kv1Image;
    Ref<Object> kv2Image;
    Ref<Label> connectedDeviceUI;

    Ref<SavedKelviruneUI> savedKelviruneScreen;

    void PopulateScannedKelvirune() { Restart(populateTask, Populate()); }
    void StopPopulateScannedKelvirune() { populateTask.Stop(); }
    void GoBackToSavedKelviruneScreen();

private:
    void OnEnable() override;
    void OnDisable() override;

    Task Populate();
    void AddCard(const StringPair& headset);
    void ShowFoundDevices(bool shown);
    void ShowSearchStatus(bool searching);

    void Connect(Ref<KelviruneCardUI> card, const StringPair& headset);
    void AfterRefusal(std::string_view status);
    void ShowGeneration(const std::string& version);
    void ShowConnectionStatusScreen();
    void ShowProgress(bool connected);

    void OnConnectSuccessful();
    void OnConnectFailed();
    void ShowBluetoothOffPopup();

    std::vector<Ref<KelviruneCardUI>> populatedKVCards;
    TaskSlot populateTask;
};

}  // namespace headset
