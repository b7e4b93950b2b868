/*
 * Pushes each new value onto the back of a queue, trims the front down to the capacity, and
 * spreads the queue over evenly spaced points across the graph.
 */
#include "exercises/braintracker/SignalWindow.h"

#include <algorithm>

namespace exercises {

SignalWindow::SignalWindow(int capacity) : capacity(std::max(capacity, 2)) {}

float SignalWindow::Add(float value, bool hasExcessOverlap) {
    values.push_back(value);
    float dropped = NOTHING;
    while (std::ssize(values) > capacity) {
        dropped = values.front();
        values.pop_front();
    }
    if (!hasExcessOverlap) return dropped;
    return std::ssize(values) == capacity ? values.front() : NOTHING;
}

std::vector<Vec2> SignalWindow::Points(float restingHeight) const {
    // With a capacity of 5 and 2 values, places 0 to 2 rest, and places 3 and 4 take the values at
    // x = 0.75 and 1.
    const int firstValued = capacity - static_cast<int>(values.size());
    const float last = static_cast<float>(capacity - 1);
    std::vector<Vec2> points;
    points.reserve(capacity);
    for (int i = 0; i < capacity; ++i) {
        const float height = i < firstValued ? restingHeight : values[i - firstValued];
        points.emplace_back(static_cast<float>(i) / last, height);
    }
    return points;
}

}  // namespace exercises
