/*
 * Turns raw 64-bit draws into bounded numbers, fractions and weighted choices, with Weighted
 * resting on Below.
 */
#include "journey/wander/Chance.h"

#include <limits>
#include <numeric>

namespace journey::wander {

std::size_t Chance::Below(std::size_t count) {
    constexpr std::uint64_t MOST = std::numeric_limits<std::uint64_t>::max();
    // Draws past the last whole multiple of the count would favour the small numbers.
    const std::uint64_t limit = MOST - MOST % count;
    // For a count of 10, MOST % 10 is 5, so the five highest multiples' leftovers and MOST itself
    // are drawn again.
    std::uint64_t draw = bits();
    while (draw >= limit) draw = bits();
    return draw % count;
}

float Chance::Between(float low, float high) {
    // Keeps the top 53 bits, the precision of a double, which gives a fraction from 0 to just
    // below 1.
    const double unit = static_cast<double>(bits() >> 11) * 0x1.0p-53;
    return static_cast<float>(low + (high - low) * unit);
}

std::size_t Chance::Weighted(std::span<const int> weights) {
    std::size_t draw = Below(std::accumulate(weights.begin(), weights.end(), std::size_t{0}));
    // Weights 4, 4, 2, 3 and a draw of 9: 9 - 4 - 4 leaves 1, which is below 2, so the index is 2.
    // The draw is below the sum, which ends the loop.
    for (std::size_t i = 0;; ++i) {
        if (draw < static_cast<std::size_t>(weights[i])) return i;
        draw -= weights[i];
    }
}

}  // namespace journey::wander
