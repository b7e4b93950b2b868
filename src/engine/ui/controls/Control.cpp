/*
 * Works out whether a control may act, and how much it fades.
 */
#include "engine/ui/controls/Control.h"

#include "engine/scene/Object.h"
#include "engine/ui/controls/TouchGate.h"
#include "engine/ui/graphics/AlphaGroup.h"

namespace engine {

constexpr float DISABLED_OPACITY = 0.4f;

bool Control::IsUsable() const {
    bool usable = interactable && IsRunning();
    // Starts at the control's own object, so a group or gate on that object counts as well as
    // those further up.
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        object->ForEachEnabled<AlphaGroup>([&](const AlphaGroup& group) { usable &= group.interactable; });
        object->ForEachEnabled<TouchGate>([&](const TouchGate& gate) { usable &= gate.LetsControlsAct(); });
    }
    return usable;
}

void Control::Apply(Painter& painter) const {
    // Being disabled goes before being pressed, so the two fades do not multiply.
    if (!interactable) {
        painter.Fade(DISABLED_OPACITY);
    } else if (pressed) {
        painter.Fade(pressedOpacity);
    }
}

}  // namespace engine
