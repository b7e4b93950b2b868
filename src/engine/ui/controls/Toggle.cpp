/*
 * Flips a switch on a click and, under a group, switches off the one that was on before. The
 * nearest group above is looked up at each use, so no membership is stored.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Object.h"

namespace engine {

void Toggle::OnClick(const PointerEvent&) {
    const ToggleGroup* group = Owner().FindAbove<ToggleGroup>();
    const bool mustStayOn = on && group && !group->allowSwitchOff;
    if (IsUsable() && !mustStayOn) SetOn(!on);
}

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    const ToggleGroup* group = Owner().FindAbove<ToggleGroup>();
    // Found before `on` changes, or the search could return this toggle itself. Its own Set(false)
    // looks for no predecessor, which ends the recursion.
    Toggle* previous = value && group ? group->ActiveToggle() : nullptr;
    on = value;
    ShowState();
    if (previous) previous->Set(false, notify);
    if (notify) onValueChanged.Raise(value);
}

void Toggle::ShowState() {
    if (checkmark) checkmark->SetActive(on);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const Object* object : Owner().Subtree()) {
        Toggle* toggle = object->Find<Toggle>();
        // Toggles below a nested group belong to that one.
        if (toggle && object->FindAbove<ToggleGroup>() == this) toggles.push_back(toggle);
    }
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllOff() {
    if (Toggle* active = ActiveToggle()) active->SetOn(false);
}

}  // namespace engine
