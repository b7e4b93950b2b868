#pragma once

#include "engine/ui/graphics/AlphaGroup.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Fades in the alpha group on the same object, and then keeps it pulsing.
class BlinkingObject : public Component {
public:
    /// Off, the alpha stays where it is.
    bool blink = true;

private:
    void OnCreate() override { canvasGroup = Owner().Get<AlphaGroup>(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { canvasGroup->SetAlpha(0); }

    Ref<AlphaGroup> canvasGroup;
    float t = 0;
    float step = 1;
};

}  // namespace foundation
