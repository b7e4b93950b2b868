#include "platform/Blur.h"

#include <algorithm>

namespace platform {
namespace {

/// Three box blurs are hard to tell from a Gaussian one.
constexpr int ROUNDS = 3;

std::uint32_t MeanAround(const Pixels& pixels, int x, int y, int radius) {
    const int count = 2 * radius + 1;
    std::uint32_t mean = 0xFF000000;
    for (int shift : {16, 8, 0}) {
        std::uint32_t sum = count / 2;
        for (int i = x - radius; i <= x + radius; ++i) {
            sum += pixels.colors[y * pixels.width + std::clamp(i, 0, pixels.width - 1)] >> shift & 0xFF;
        }
        mean |= sum / count << shift;
    }
    return mean;
}

/// Blurs the rows and makes columns of them, so that a second call blurs the other way and turns them back.
Pixels BlurRowsIntoColumns(const Pixels& pixels, int radius) {
    Pixels turned{pixels.height, pixels.width, {}};
    turned.colors.reserve(pixels.colors.size());
    for (int x = 0; x < pixels.width; ++x) {
        for (int y = 0; y < pixels.height; ++y) turned.colors.push_back(MeanAround(pixels, x, y, radius));
    }
    return turned;
}

}  // namespace

void Blur(Pixels& pixels, int radius) {
    for (int pass = 0; pass < 2 * ROUNDS; ++pass) pixels = BlurRowsIntoColumns(pixels, radius);
}

}  // namespace platform
