/*
 * Links a tab's look and its response to taps to its sibling index.
 */
#include "foundation/menu/MainMenuBottomButtonHelper.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/AlphaGroup.h"

namespace foundation {

void MainMenuBottomButtonHelper::OnCreate() {
    // The index is read at each tap, not stored. This call restyles only the tapped button.
    Owner().Get<Button>().onClick.Add(*this, [this] { SetActiveBottomButton(Owner().SiblingIndex()); });
}

void MainMenuBottomButtonHelper::SetActiveBottomButton(int index) {
    const bool isSelected = index == Owner().SiblingIndex();
    Owner().Get<AlphaGroup>().interactable = !isSelected;
    iconImage->color = iconText->color = isSelected ? enabledColor : defaultColor;
}

}  // namespace foundation
