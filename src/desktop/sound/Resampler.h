#pragma once

#include <span>
#include <vector>

#include "desktop/sound/Frame.h"

namespace desktop {

/// Brings a stream of frames to the rate of the mix, with a windowed sinc.
class Resampler {
public:
    explicit Resampler(int rate);

    /// Appends to `output`, and holds back the last few frames until more come.
    void Convert(std::span<const Frame> input, std::vector<Frame>& output);

private:
    const int rate;
    std::vector<Frame> pending;
    /// In `MIX_RATE`ths of a frame of `pending`.
    std::size_t cursor = 0;
};

}  // namespace desktop
