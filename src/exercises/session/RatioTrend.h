#pragma once

#include <span>

/// What the adaptive modes read from the low-frequency ratio.

namespace exercises {

/// 0 when there are none.
float MeanRatio(std::span<const float> ratios);
/// Whether the last of the periods' means is more than 10 % above the one before it.
bool HasRisen(std::span<const float> periodicRatios);

}  // namespace exercises
