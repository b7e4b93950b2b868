/*
 * Switches the panels of the tab bar and restyles the tabs to match. `SwitchPanel` blocks taps,
 * hides the panels and shows the wanted one; `OnFrame` then polls until no panel is in transition
 * and lets taps through again.
 */
#include "foundation/menu/MainMenuBottomButtons.h"

#include <algorithm>

namespace foundation {

void MainMenuBottomButtons::OnStart() {
    onClearEffectRecords.Raise();
    Initialize();
}

void MainMenuBottomButtons::Initialize() {
    currentPanel = 0;
    SetHelpersStatus(currentPanel);
}

void MainMenuBottomButtons::OpenFirstPanel() {
    // This sets the panels' objects directly, not through `UIObject::SetActive` as `SwitchPanel`
    // does.
    for (std::size_t index = 0; index < bottomButtonPanels.size(); ++index)
        bottomButtonPanels[index]->Owner().SetActive(index == 0);
    Initialize();
}

void MainMenuBottomButtons::SwitchPanel(int index) {
    if (index == currentPanel) return;
    // `at` throws for a number out of range, and does so before taps are blocked or a panel is
    // hidden.
    UIObject& wanted = *bottomButtonPanels.at(index);

    SetSwitching(true);
    for (const auto& panel : bottomButtonPanels) panel->SetActive(false);
    currentPanel = index;
    wanted.SetActive(true);
    SetHelpersStatus(index);
}

void MainMenuBottomButtons::SetHelpersStatus(int index) {
    for (const auto& helper : helpers) helper->SetActiveBottomButton(index);
}

// It watches the panels rather than their events, because a show that is cut short raises none.
void MainMenuBottomButtons::OnFrame() {
    if (!isSwitching) return;
    const auto isMoving = [](const Ref<UIObject>& panel) { return panel->IsTransitioning(); };
    SetSwitching(std::ranges::any_of(bottomButtonPanels, isMoving));
}

void MainMenuBottomButtons::SetSwitching(bool switching) {
    isSwitching = switching;
    Owner().Get<AlphaGroup>().interactable = !switching;
}

}  // namespace foundation
