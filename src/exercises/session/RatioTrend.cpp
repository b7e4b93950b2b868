#include "exercises/session/RatioTrend.h"

#include <numeric>

namespace exercises {

float MeanRatio(std::span<const float> ratios) {
    if (ratios.empty()) return 0;
    return std::accumulate(ratios.begin(), ratios.end(), 0.0f) / static_cast<float>(ratios.size());
}

bool HasRisen(std::span<const float> periodicRatios) {
    constexpr float RISE = 1.1f;
    const std::size_t count = periodicRatios.size();
    return count >= 2 && periodicRatios[count - 1] > RISE * periodicRatios[count - 2];
}

}  // namespace exercises
