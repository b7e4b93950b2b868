/*
 * Averages samples as they arrive, over a short queue or a whole recording.
 */
#include "exercises/braintracker/MovingAverage.h"

#include <numeric>

namespace exercises {

float MovingAverage::Add(float value) {
    queue.push_back(value);
    while (queue.size() > limit) queue.pop_front();
    // With a limit of 3, the samples 0.3, 0.6, 0.9, 0.6 give 0.3, 0.45, 0.6, 0.7.
    return std::accumulate(queue.begin(), queue.end(), 0.0f) / static_cast<float>(queue.size());
}

void RunningAverage::Add(float value) {
    sum += value;
    count += 1;
}

float RunningAverage::Mean() const {
    return count == 0 ? 0 : sum / count;
}

int RunningAverage::WholeMean() const {
    return static_cast<int>(Mean());
}

}  // namespace exercises
