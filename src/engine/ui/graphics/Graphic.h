#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Painter.h"

namespace engine {

/// Something drawn in its object's rectangle while it is enabled. Fields that do not bear on layout may
/// simply be assigned: the next frame shows them.
class Graphic : public Component {
public:
    Color color = WHITE;

    virtual void Paint(const Painter& painter) const = 0;
};

}  // namespace engine
