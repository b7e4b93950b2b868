#pragma once

#include <memory>
#include <vector>

#include "desktop/video/VideoPicture.h"

namespace desktop {

/// The size of `MakeStill`'s stills: odd, so that a pair of pixels may share its colour with no neighbour.
inline constexpr QSize STILL_SIZE{9, 7};

/// A still in which every pixel has its own brightness, and every pair of pixels its own colour. None of them
/// lies beyond what red, green and blue can show.
inline std::shared_ptr<ScalableStill> MakeStill(int seed) {
    const int width = STILL_SIZE.width();
    const int height = STILL_SIZE.height();
    const int chromaWidth = (width + 1) / 2;
    const int chromaBytes = chromaWidth * ((height + 1) / 2);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    for (int i = 0; i < width * height; ++i) bytes->push_back(40 + (seed + 29 * i) % 170);
    for (int i = 0; i < 2 * chromaBytes; ++i) bytes->push_back(108 + (seed + 71 * i) % 40);
    const std::uint8_t* luma = bytes->data();
    return std::make_shared<ScalableStill>(
        Still{.width = width,
              .height = height,
              .planes = {luma, luma + width * height, luma + width * height + chromaBytes},
              .strides = {width, chromaWidth, chromaWidth},
              .storage = bytes});
}

}  // namespace desktop
