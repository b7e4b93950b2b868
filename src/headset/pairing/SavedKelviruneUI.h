#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics/AlphaGroup.h"
#include "headset/pairing/KelviruneCardUI.h"
#include "headset/pairing/KelviruneConnections.h"

namespace headset {

/// The headband tab, beside an `AlphaGroup`: the card of the recently connected headset, which follows the
/// link, and the way to the scan screen.
class SavedKelviruneUI : public Component {
public:
    /// Holds the card, and after it `deviceConnectionGuideBtn`.
    Ref<Object> savedDeviceListParent;
    /// Optional. Emptied of cards along with the list.
    Ref<Object> connectedDeviceParent;
    /// Up from a tap on the card until the attempt ends or the screen is left.
    Ref<Object> inputBlocker;
    Ref<Object> addDeviceBtn;
    Ref<Object> deviceConnectionGuideBtn;
    Ref<Object> scanKelviruneScreen;
    Ref<AlphaGroup> bottomButtons;

    void AddNewDevice();
    void StopListUpdate() { displayUpdateTask.Stop(); }
    /// The screen and the tab bar give way to the scan screen, but stay active and keep listening.
    void SetInView(bool inView);
    /// What the card shows, when there is one.
    std::optional<KelviruneCardUI::ConnectionStatus> ShownStatus() const { return shownStatus; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Repopulate() { Restart(populateTask, Populate()); }
    Task Populate();
    void AddCard();
    void ShowEntry(KelviruneCardUI& card, const KelviruneProperty& entry);
    Task UpdateDisplayEachFrame();
    void UpdateDisplay();
    KelviruneCardUI::ConnectionStatus SteadyStatusOf(const KelviruneCardUI& card);

    void Reconnect(const std::string& address);
    void OpenScanScreen();
    void Unblock() { inputBlocker->SetActive(false); }

    void OnConnectSuccessful();
    void OnConnectFailed();
    void OnConnectBroken();
    void RemoveKelviruneCardViaAddress(const std::string& address);
    void RemoveKelviruneCard(KelviruneCardUI& card);

    std::vector<Ref<KelviruneCardUI>> populatedKVCards;
    std::optional<KelviruneCardUI::ConnectionStatus> shownStatus;
    float unseenSeconds = 0;
    TaskSlot populateTask;
    TaskSlot displayUpdateTask;
};

}  // namespace headset
