#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "exercises/Prelude.h"

namespace exercises {

/// The latest values of a scrolling graph, first in, first out, and where they lie on it.
class SignalWindow {
public:
    /// What `Add` gives when it has nothing to tell.
    static constexpr float NOTHING = -1;

    /// At least 2, so that the graph spans its width.
    explicit SignalWindow(int capacity);

    /// Keeps the value and lets the oldest go past the capacity. Gives the last value let go or, with
    /// `hasExcessOverlap`, the oldest kept once the window is full; `NOTHING` otherwise.
    float Add(float value, bool hasExcessOverlap);

    const std::deque<float>& Values() const { return values; }

    /// A point for each place, as fractions of the graph: the newest value at the right edge, and the places
    /// that no value has reached yet at the resting height.
    std::vector<Vec2> Points(float restingHeight) const;

private:
    int capacity;
    std::deque<float> values;
};

}  // namespace exercises
