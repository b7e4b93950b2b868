#pragma once

#include <functional>

#include "exercises/Prelude.h"

namespace exercises {

/// Falls due once in every period of the time that it is fed, and at most once a frame: what a long frame
/// leaves over is carried into the next.
class Tick {
public:
    explicit Tick(float periodSeconds) : period(periodSeconds) {}

    /// True when a period has passed.
    bool Advance(float seconds);

private:
    float period;
    float elapsed = 0;
};

/// Calls `step` at each tick, from the next frame on. Time counts only while `runs` holds, so a pause neither
/// adds a step nor shifts the later ones.
Task RunEvery(float periodSeconds, std::function<bool()> runs, Action step);

}  // namespace exercises
