#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// A button that acts for as long as it is held.
class HoldButton : public Control {
public:
    Event<> onPress;
    Event<> onRelease;

    void OnPointerDown(const PointerEvent& event) override {
        Control::OnPointerDown(event);
        if (IsUsable()) onPress.Raise();
    }

    void OnPointerUp(const PointerEvent& event) override {
        Control::OnPointerUp(event);
        onRelease.Raise();
    }
};

}  // namespace engine
