/*
 * Measures a stretch of recorded sound: its length, its loudness, its tones and its jumps.
 * Loudness and jumps come from a plain pass over the frames, taking the louder ear. Tones go
 * through a `Spectrum`, which windows one ear once and can then be asked for the amplitude at any
 * frequency. `Pitch` asks it many times, first on a coarse grid and then on a fine one around the
 * best hit.
 */
#include "rig/Recording.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace rig {
namespace {

using desktop::Frame;
using desktop::MIX_RATE;

/// 60 dB below full scale.
constexpr float SILENCE = 0.001f;
/// A search for a pitch looks at one sample for this many frames, which is good for tones up to 2 kHz.
constexpr std::size_t THINNING = 9;
// The step of the second search in `Pitch`, and so the grain of its answer.
constexpr double FINEST_HERTZ = 0.02;

float Magnitude(Frame frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

/// One ear under a Hann window, with each `thinning` frames averaged into a sample.
class Spectrum {
public:
    // Frames that don't fill a last sample are dropped: 100 frames thinned by 9 make 11 samples
    // from the first 99.
    Spectrum(const std::vector<Frame>& frames, Ear ear, std::size_t thinning)
        : samples(frames.size() / thinning), rate(static_cast<double>(MIX_RATE) / thinning) {
        for (std::size_t i = 0; i < samples.size() * thinning; ++i)
            samples[i / thinning] += ear == Ear::Left ? frames[i].x : frames[i].y;
        // The weights 1 - cos average 1, twice the usual Hann window, so dividing by the number of
        // frames is all the scaling needed. A steady tone of amplitude A then sums to about A / 2,
        // which `At` doubles.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] *= (1 - std::cos(2 * std::numbers::pi * i / samples.size())) / frames.size();
    }

    /// By Goertzel's recurrence.
    double At(double hertz) const {
        const double factor = 2 * std::cos(2 * std::numbers::pi * hertz / rate);
        double last = 0;
        double beforeLast = 0;
        // `exchange` computes the new value from both old ones before it stores it, then hands the
        // old `last` on to `beforeLast`.
        for (const double sample : samples)
            beforeLast = std::exchange(last, sample + factor * last - beforeLast);
        // Rounding can push the squared magnitude slightly below zero, and the root would then be
        // NaN.
        return 2 *
               std::sqrt(std::max(0.0, last * last + beforeLast * beforeLast - factor * last * beforeLast));
    }

    // Tries each frequency on the grid. Of equal amplitudes the lowest frequency wins, and if all
    // are 0 the result is `lowest`.
    double Strongest(double lowest, double highest, double step) const {
        double best = lowest;
        double bestAmplitude = 0;
        for (double hertz = lowest; hertz <= highest; hertz += step) {
            const double amplitude = At(hertz);
            if (amplitude <= bestAmplitude) continue;
            best = hertz;
            bestAmplitude = amplitude;
        }
        return best;
    }

private:
    std::vector<double> samples;
    double rate;
};

}  // namespace

double Recording::Seconds() const {
    return static_cast<double>(frames.size()) / MIX_RATE;
}

Recording Recording::Last(double seconds) const {
    // The `min` keeps the start from falling before the first frame when more is asked for than
    // there is.
    return {{frames.end() - std::min(frames.size(), desktop::FramesIn(seconds)), frames.end()}};
}

float Recording::Peak() const {
    float peak = 0;
    for (const Frame& frame : frames) peak = std::max(peak, Magnitude(frame));
    return peak;
}

bool Recording::IsSilent() const {
    return Peak() < SILENCE;
}

float Recording::Amplitude(Ear ear, double hertz) const {
    // Unthinned, since averaging frames would weaken high tones and falsify the amplitude.
    return static_cast<float>(Spectrum(frames, ear, 1).At(hertz));
}

double Recording::Pitch(Ear ear, double lowestHertz, double highestHertz) const {
    // Without frames the length is 0 and the step below would be infinite.
    if (frames.empty()) return 0;
    const Spectrum spectrum(frames, ear, THINNING);
    // Under a Hann window a tone's peak is about 4 / length wide, so half of 1 / length can't step
    // over it. For 2 seconds the peak spans some 2 Hz and the step is 0.25 Hz.
    const double step = 0.5 / Seconds();
    const double rough = spectrum.Strongest(lowestHertz, highestHertz, step);
    return spectrum.Strongest(rough - step, rough + step, FINEST_HERTZ);
}

float Recording::LargestStep() const {
    float largest = 0;
    // Starts at the second frame, so a recording of one frame or none gives 0.
    for (std::size_t i = 1; i < frames.size(); ++i)
        largest = std::max(largest, Magnitude(frames[i] - frames[i - 1]));
    return largest;
}

}  // namespace rig
