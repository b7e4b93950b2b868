#pragma once

#include <unordered_map>

#include "engine/scene/Object.h"

namespace journey {

/// A user who taps each thing a set while after it has come within reach, and no later. It watches the screen
/// frame by frame, as what it taps may have come long before the line that taps it.
class Hurry {
public:
    /// From when a target is first within reach to the tap on it.
    const double seconds;

    explicit Hurry(double seconds) : seconds(seconds) {}

    /// Notes what a finger reaches now: visible, uncovered and usable, moving or not. The time is the
    /// engine's real time.
    void Watch(double now);
    /// Since when the object has been within reach, without a break. What has not been watched counts from
    /// now.
    double ReachedSince(const engine::Object& object, double now) const;
    /// What a new launch builds is new.
    void Forget() { reachedSince.clear(); }

private:
    std::unordered_map<const engine::Object*, double> reachedSince;
};

}  // namespace journey
