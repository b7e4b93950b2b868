#pragma once

#include <vector>

#include "desktop/sound/Frame.h"

namespace rig {

enum class Ear { Left, Right };

/// A stretch of the mix, and what can be measured in it. Full scale is 1.
struct Recording {
    std::vector<desktop::Frame> frames;

    double Seconds() const;
    /// As much of it as there is.
    Recording Last(double seconds) const;

    /// The largest sample in either ear.
    float Peak() const;
    bool IsSilent() const;
    /// The amplitude of the tone of that frequency.
    float Amplitude(Ear ear, double hertz) const;
    /// The frequency of the strongest steady tone in that range.
    double Pitch(Ear ear, double lowestHertz = 100, double highestHertz = 1000) const;
    /// The largest change from one sample to the next. A click is a step far above a tone's own.
    float LargestStep() const;
};

}  // namespace rig
