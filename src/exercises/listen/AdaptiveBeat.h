#pragma once

#include <string>
#include <vector>

namespace exercises {

/// Chooses the adaptive mode's beat, a segment at a time. It steps down from 14 Hz to 6 Hz as the
/// low-frequency ratio rises, and never up again.
class AdaptiveBeat {
public:
    static constexpr float SEGMENT_SECONDS = 10;

    /// Takes the mean ratio of the segment that has ended, and chooses the next. True when the beat has
    /// slowed.
    bool Advance(float meanRatio);

    /// The sequence of the present segment.
    std::string SequenceName() const;
    float LastMeanRatio() const { return periodicRatios.empty() ? 0 : periodicRatios.back(); }

private:
    std::vector<float> periodicRatios;
    int curBeatFreq = 14;
    bool isBurst = false;
};

}  // namespace exercises
