#pragma once

#include <memory>

#include "engine/Basics.h"
#include "engine/world/MaskTarget.h"

namespace engine {

/// How a sprite is shaded, apart from its renderer's own colour, which fades are free to change.
struct Material {
    /// Multiplies every pixel.
    Color tint = WHITE;
    /// Hides the sprite where the mask is covered.
    std::shared_ptr<const MaskTarget> hiddenWhere;

    bool operator==(const Material&) const = default;
};

}  // namespace engine
