#pragma once

// Time, level and the envelopes that every sound is shaped with. Times are in seconds.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/synth/Synth.h"

namespace content::synth {

using Signal = std::vector<float>;

constexpr double TAU = 2 * std::numbers::pi;
constexpr double LOOP_SECONDS = 60;
/// The pitch that is heard in the binaural beats. Everything else is tuned to it, as G3.
constexpr double DRONE_HZ = 200;

inline std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

inline double TimeOf(std::size_t sample) {
    return static_cast<double>(sample) / SAMPLE_RATE;
}

inline double Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Goes smoothly from 0 at time 0 to 1 at `seconds`.
inline double Rise(double time, double seconds) {
    const double x = std::clamp(time / seconds, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// Rises from time 0, holds at 1, and is back at 0 at `seconds`.
inline double Arch(double time, double seconds, double attack, double release) {
    return Rise(time, attack) * Rise(seconds - time, release);
}

/// Rises to 1 at `attack`, then dies away with the time constant `decay`.
inline double Burst(double time, double attack, double decay) {
    return Rise(time, attack) * std::exp(-std::max(0.0, time - attack) / decay);
}

/// The values of `wave(time)`, which is asked for each sample in order.
template <typename Wave>
Signal Sampled(double seconds, Wave wave) {
    Signal signal(Samples(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = static_cast<float>(wave(TimeOf(i)));
    return signal;
}

/// Replaces each sample by `process(sample, index)`, treating the signal as a circle: `process` first hears
/// the last `memory` seconds, so that it enters the start in the state in which it leaves the end.
template <typename Process>
void ProcessRound(Signal& signal, double memory, Process process) {
    const std::size_t size = signal.size();
    for (std::size_t i = size - std::min(size, Samples(memory)); i < size; ++i) process(signal[i], i);
    for (std::size_t i = 0; i < size; ++i) signal[i] = static_cast<float>(process(signal[i], i));
}

}  // namespace content::synth
