#include "foundation/panels/UIObjectPopulator.h"

#include "foundation/panels/UIObject.h"

namespace foundation {

void UIObjectPopulator::AddUIObjectComponentToAllUI() {
    for (Object* object : Owner().Subtree()) {
        UIObject& panel = object->GetOrAdd<UIObject>();
        panel.transitionAnimCurve = EaseInOut;
        // One that is running has had this activation: the flag would cost it the show of its next.
        panel.activatedThroughOwnFunction = object->IsActive() && !panel.IsRunning();
    }
}

}  // namespace foundation
