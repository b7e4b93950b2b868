/*
 * Makes noise and slow random curves that join up at the ends of the loop. White noise is smoothed
 * to pink, then run through a filter whose frequency, gain and width follow a colouring over time.
 */
#include "content/synth/dsp/Noise.h"

namespace content::synth {
namespace {

constexpr std::size_t SAMPLES_PER_COLOUR = 30;

/// Three smoothings of white noise, a decade apart, add up to a slope of about 3 dB an octave.
Signal PinkNoise(Random& random, double seconds) {
    // All the numbers are drawn before the smoothing. ProcessRound visits the end twice, and must
    // hear the same noise both times for the ends to meet.
    Signal noise = Sampled(seconds, [&](double) { return random.Between(-1, 1); });
    double low = 0, middle = 0, high = 0;
    ProcessRound(noise, Filter::MEMORY_SECONDS, [&](double white, std::size_t) {
        low += 0.01 * (white - low);
        middle += 0.1 * (white - middle);
        high += 0.65 * (white - high);
        return 3.2 * low + middle + 0.4 * high;
    });
    return noise;
}

Signal FilteredNoise(Random& random, double seconds, const Colouring& colouring,
                     double Filter::Bands::*band) {
    Signal noise = PinkNoise(random, seconds);
    Filter filter;
    Colour colour{};
    ProcessRound(noise, Filter::MEMORY_SECONDS, [&](double sample, std::size_t i) {
        // Retuning costs a tangent, so it happens 1470 times a second. Index 0 is always retuned,
        // so the first sample that is kept has its own colour.
        if (i % SAMPLES_PER_COLOUR == 0) {
            colour = colouring(TimeOf(i));
            filter.Tune(colour.hz, colour.q);
        }
        return colour.gain * (filter.Split(sample).*band);
    });
    return noise;
}

}  // namespace

Drift::Drift(Random& random, double turnsPerSecond)
    : values(static_cast<std::size_t>(turnsPerSecond * LOOP_SECONDS)) {
    for (double& value : values) value = random.Between(0, 1);
}

double Drift::operator()(double time) const {
    // With 15 values, time 10 is place 2.5, halfway between values 2 and 3. Time 59 lies between
    // value 14 and value 0, which closes the loop. Time must not be negative.
    const double place = time / LOOP_SECONDS * static_cast<double>(values.size());
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(values[index % values.size()], values[(index + 1) % values.size()],
                     Rise(place - std::floor(place), 1));
}

Signal NoiseBelow(Random& random, double seconds, const Colouring& colouring) {
    return FilteredNoise(random, seconds, colouring, &Filter::Bands::low);
}

Signal NoiseAround(Random& random, double seconds, const Colouring& colouring) {
    return FilteredNoise(random, seconds, colouring, &Filter::Bands::middle);
}

}  // namespace content::synth
