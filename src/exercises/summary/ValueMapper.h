#pragma once

#include <algorithm>

namespace exercises {

/// Maps raw headband readings to the values that are shown. They are capped at 1, and have no lower cap.
class ValueMapper {
public:
    static float GetMappedAttentionValue(float raw) { return std::min(raw / 1.2f, 1.0f); }
    static float GetMappedRelaxationValue(float raw) { return std::min(raw, 1.0f); }
    static float GetMappedLowFreqRatio(float ratio) { return std::min(ratio / 0.55f, 1.0f); }
};

}  // namespace exercises
