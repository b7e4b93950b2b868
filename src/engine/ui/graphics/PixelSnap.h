#pragma once

#include <glm/common.hpp>

#include "engine/scene/Object.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/graphics/Painter.h"

namespace engine {

/// Draws its object's own graphics at whole pixels, so that a slow drift is repainted only when it shows.
class PixelSnap : public Component, public PaintEffect {
public:
    void Apply(Painter& painter) const override {
        Affine toPixels = CanvasToPixels() * Transform().ToWorld();
        toPixels.origin = glm::round(toPixels.origin);
        painter.MoveTo(Transform().LocalRect(), toPixels);
    }
};

}  // namespace engine
