/*
 * A control that raises an event on a click, provided it is usable then.
 */
#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/controls/Control.h"

namespace engine {

class Button : public Control {
public:
    Event<> onClick;

    void OnClick(const PointerEvent&) override {
        if (IsUsable()) onClick.Raise();
    }
};

}  // namespace engine
