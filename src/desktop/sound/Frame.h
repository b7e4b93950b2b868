#pragma once

#include <cstddef>

#include <glm/vec2.hpp>

namespace desktop {

/// One sample for each ear: `x` is left and `y` is right. Full scale is 1.
using Frame = glm::vec2;

/// Frames of the mix in a second.
constexpr int MIX_RATE = 44100;

constexpr std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(seconds * MIX_RATE + 0.5);
}

}  // namespace desktop
