#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Painter.h"

namespace engine {

/// Keeps drawing and touches, of its object and all below it, inside its rectangle.
class Mask : public Component, public PaintEffect {
public:
    explicit Mask(float radius = 0) : radius(radius) {}

    float radius;

    void Apply(Painter& painter) const override { painter.ClipTo(painter.Bounds(), radius); }
};

}  // namespace engine
