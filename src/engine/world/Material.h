#pragma once

#include "engine/Basics.h"

namespace engine {

/// How a sprite is shaded, apart from its renderer's own colour, which fades are free to change.
struct Material {
    /// Multiplies every pixel.
    Color tint = WHITE;

    bool operator==(const Material&) const = default;
};

}  // namespace engine
