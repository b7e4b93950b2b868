#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// A switch that a click flips. Below a `ToggleGroup` it is one choice among several.
class Toggle : public Control {
public:
    /// Optional. Active while the toggle is on.
    Ref<Object> checkmark;

    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    /// The toggles that this switches off report first.
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }

    void OnClick(const PointerEvent&) override;

private:
    void OnCreate() override { ShowState(); }

    void Set(bool value, bool notify);
    void ShowState();

    bool on = false;
};

/// Lets at most one of the toggles below its object be on.
class ToggleGroup : public Component {
public:
    /// Whether a click may switch off the toggle that is on. Code always may.
    bool allowSwitchOff = false;

    std::vector<Toggle*> Toggles() const;
    /// Null when all are off.
    Toggle* ActiveToggle() const;
    void SetAllOff();
};

}  // namespace engine
