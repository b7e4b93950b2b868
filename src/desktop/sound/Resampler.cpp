/*
 * Computes each output frame as a weighted sum of 16 input frames, with weights from a table of
 * 1024 positions between two frames. What a later call still needs stays in `pending`, so a stream
 * can arrive in pieces of any size.
 */
#include "desktop/sound/Resampler.h"

#include <array>
#include <cmath>
#include <numbers>

namespace desktop {
namespace {

constexpr int REACH = 8;
constexpr int TAPS = 2 * REACH;
constexpr int PHASES = 1024;

using Kernel = std::array<float, TAPS>;

double Sinc(double x) {
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

std::vector<Kernel> LanczosKernels() {
    std::vector<Kernel> kernels(PHASES);
    for (int phase = 0; phase < PHASES; ++phase) {
        for (int tap = 0; tap < TAPS; ++tap) {
            // Tap 7 is the centre: at phase 0 it alone counts, and at phase 512 taps 7 and 8 lie
            // half a frame to either side.
            const double distance = tap - (REACH - 1) - static_cast<double>(phase) / PHASES;
            kernels[phase][tap] = static_cast<float>(Sinc(distance) * Sinc(distance / REACH));
        }
    }
    return kernels;
}

}  // namespace

// Seven silent frames put the first input frame under the centre tap.
Resampler::Resampler(int rate) : rate(rate), pending(REACH - 1) {}

void Resampler::Convert(std::span<const Frame> input, std::vector<Frame>& output) {
    if (rate == MIX_RATE) {
        output.insert(output.end(), input.begin(), input.end());
        return;
    }
    static const std::vector<Kernel> kernels = LanczosKernels();
    pending.insert(pending.end(), input.begin(), input.end());
    // At 48000 the second output has the cursor at 48000: frame 1, remainder 3900, phase 90. The
    // remainder stays below 44100, so the phase never exceeds 1023.
    for (; cursor / MIX_RATE + TAPS <= pending.size(); cursor += rate) {
        const Kernel& kernel = kernels[cursor % MIX_RATE * PHASES / MIX_RATE];
        const Frame* first = &pending[cursor / MIX_RATE];
        Frame sum{};
        for (int tap = 0; tap < TAPS; ++tap) sum += first[tap] * kernel[tap];
        output.push_back(sum);
    }
    pending.erase(pending.begin(), pending.begin() + cursor / MIX_RATE);
    // Keeps the fraction of a frame, without which each call would shift the timing.
    cursor %= MIX_RATE;
}

}  // namespace desktop
