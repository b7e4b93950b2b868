#pragma once

#include <algorithm>
#include <cmath>

#include "desktop/sound/Frame.h"

namespace desktop {

/// A gain that moves in a straight line, frame by frame, because a jump would click.
class Ramp {
public:
    explicit Ramp(float value = 0) : value(value), target(value) {}

    /// Changes nothing when it is bound there already.
    void Aim(float newTarget, double seconds) {
        if (newTarget == target) return;
        target = newTarget;
        step = std::abs(target - value) / static_cast<float>(FramesIn(seconds));
    }

    float Next() { return value = std::clamp(target, value - step, value + step); }
    bool IsShut() const { return value == 0 && target == 0; }

private:
    float value;
    float target;
    float step = 0;
};

}  // namespace desktop
