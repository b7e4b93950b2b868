#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// An opaque picture in memory, such as a frame of a camera.
struct Pixels {
    int width = 0;
    int height = 0;
    /// 0xFFRRGGBB, row by row from the top.
    std::vector<std::uint32_t> colors;
};

}  // namespace platform
