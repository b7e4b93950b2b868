#pragma once

#include <cstddef>
#include <deque>

namespace exercises {

/// Smooths a signal that comes a sample at a time: each sample gives the mean of the last few, itself
/// included.
class MovingAverage {
public:
    explicit MovingAverage(std::size_t limit) : limit(limit) {}

    /// Keeps the sample, lets the oldest go past the limit, and gives the mean of those kept.
    float Add(float value);

private:
    std::size_t limit;
    std::deque<float> queue;
};

/// The sum and the number of a recording's samples, for its mean.
struct RunningAverage {
    float sum = 0;
    float count = 0;

    void Add(float value);
    /// 0 without a sample.
    float Mean() const;
    /// Truncated toward zero, as heart rate and SpO2 are shown and stored.
    int WholeMean() const;
};

}  // namespace exercises
