#pragma once

#include <vector>

#include "foundation/menu/MainMenuBottomButtonHelper.h"
#include "foundation/panels/UIObject.h"

namespace foundation {

/// The main menu's tab bar, beside an `AlphaGroup`. It shows one panel at a time, and takes no taps until a
/// switch has played out.
class MainMenuBottomButtons : public Component {
public:
    static inline Ref<MainMenuBottomButtons> instance;

    /// By panel number.
    std::vector<Ref<UIObject>> bottomButtonPanels;
    std::vector<Ref<MainMenuBottomButtonHelper>> helpers;

    /// Raised when the bar starts: the sound effects of the scene before are over.
    Event<> onClearEffectRecords;

    /// Selects the first tab, and leaves the panels as they are.
    void Initialize();
    /// Selects the first tab and makes its panel the only one, at once and with no switch to play: for a menu
    /// that is out of sight, which then comes back on the first tab whichever was left.
    void OpenFirstPanel();
    void SwitchPanel(int index);
    void HidePanel(int index) { bottomButtonPanels.at(index)->SetActive(false); }
    int GetCurrentPanel() const { return currentPanel; }
    void SetHelpersStatus(int index);

private:
    void OnCreate() override { instance = *this; }
    void OnStart() override;
    void OnFrame() override;

    void SetSwitching(bool switching);

    int currentPanel = 0;
    bool isSwitching = false;
};

}  // namespace foundation
