#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Painter.h"

namespace engine {

/// Fades its object with all below it, and can shut them off from touches.
class AlphaGroup : public Component, public PaintEffect {
public:
    /// Off, the controls inside still take touches but do nothing.
    bool interactable = true;
    /// Off, touches fall through to what lies under the group.
    bool catchesTouches = true;

    /// Kept as it is given; drawing clamps it.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    void Apply(Painter& painter) const override { painter.Fade(alpha); }

private:
    float alpha = 1;
};

}  // namespace engine
