#pragma once

#include "content/synth/dsp/Signal.h"

namespace content::synth {

/// A two-pole state-variable filter, which may be retuned while it runs.
class Filter {
public:
    /// The three add up to the input.
    struct Bands {
        double low, middle, high;
    };

    static constexpr double FLAT_Q = 0.707;
    /// Long enough for any filter in use to forget its state.
    static constexpr double MEMORY_SECONDS = 0.5;

    explicit Filter(double hz = 1000, double q = FLAT_Q) { Tune(hz, q); }

    void Tune(double hz, double q) {
        step = std::tan(std::numbers::pi * hz / SAMPLE_RATE);
        damping = 1 / q;
        scale = 1 / (1 + step * (step + damping));
    }

    Bands Split(double input) {
        const double high = (input + DENORMAL_GUARD - (damping + step) * bandState - lowState) * scale;
        const double band = step * high + bandState;
        const double low = step * band + lowState;
        bandState = band + step * high;
        lowState = low + step * band;
        return {low, damping * band, high};
    }

private:
    static constexpr double DENORMAL_GUARD = 1e-20;

    double step = 0, damping = 0, scale = 0;
    double bandState = 0, lowState = 0;
};

}  // namespace content::synth
