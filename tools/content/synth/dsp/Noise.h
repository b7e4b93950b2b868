#pragma once

// Chance, from a seed: numbers, slowly wandering curves and filtered noise.

#include <cstdint>
#include <functional>

#include "content/synth/dsp/Filter.h"

namespace content::synth {

/// Gives the same numbers with every compiler, which the standard distributions do not.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    double Between(double low, double high) {
        state = state * 6364136223846793005U + 1442695040888963407U;
        return low + (high - low) * static_cast<double>(state >> 11) * 0x1p-53;
    }

private:
    std::uint64_t state;
};

/// A smooth curve between 0 and 1 that repeats with the loop.
class Drift {
public:
    /// Passes through the values at even distances.
    explicit Drift(std::vector<double> values) : values(std::move(values)) {}
    Drift(Random& random, double turnsPerSecond);

    double operator()(double time) const;

private:
    std::vector<double> values;
};

/// What is let through of a noise at one moment.
struct Colour {
    double hz;
    double gain = 1;
    double q = Filter::FLAT_Q;
};

using Colouring = std::function<Colour(double time)>;

/// Pink noise below, or around, a moving frequency. It loops if its colouring does.
Signal NoiseBelow(Random& random, double seconds, const Colouring& colouring);
Signal NoiseAround(Random& random, double seconds, const Colouring& colouring);

}  // namespace content::synth
