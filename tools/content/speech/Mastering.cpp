/*
 * Turns raw mono speech into a levelled stereo clip in separate steps that the caller puts in
 * order. TrimEnds and Warm work in place on mono samples, ToStereo resamples and doubles them, and
 * SetLoudness applies one gain to the result. Failures in resampling or measuring are thrown.
 */
#include "content/speech/Mastering.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include <ebur128.h>
#include <soxr.h>

namespace content {
namespace {

// Gives an amplitude factor, not a power: 20 dB is 10, and -5 dB is about 0.56.
double Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

float Peak(const Audio& audio) {
    float peak = 0;
    for (const float sample : audio.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// A first-order shelf: multiplies what lies below `hertz` by one gain, and what lies above by another.
void Shelve(Audio& speech, double hertz, double lowGain, double highGain) {
    // The tangent makes up for the filter's bending of frequencies, so the crossover falls at
    // `hertz`, which must stay below half the sample rate.
    const double warped = std::tan(std::numbers::pi * hertz / speech.sampleRate);
    // One state runs through all samples, so the sound must be mono; interleaved channels would
    // leak into each other.
    double state = 0;
    for (float& sample : speech.samples) {
        const double step = (sample - state) * warped / (1 + warped);
        const double low = state + step;
        state = low + step;
        sample = static_cast<float>(low * lowGain + (sample - low) * highGain);
    }
}

double Loudness(const Audio& audio) {
    const auto destroy = [](ebur128_state* meter) { ebur128_destroy(&meter); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(audio.channels, audio.sampleRate, EBUR128_MODE_I));
    // Stays infinite if the meter cannot be made or fed, so those cases end in the same exception
    // as silence.
    double lufs = -HUGE_VAL;
    if (meter && ebur128_add_frames_float(meter.get(), audio.samples.data(), audio.Frames()) == 0)
        ebur128_loudness_global(meter.get(), &lufs);
    if (!std::isfinite(lufs)) throw std::runtime_error("The sound is too short or too quiet to be measured");
    return lufs;
}

}  // namespace

void TrimEnds(Audio& speech) {
    constexpr double SILENCE_BELOW_PEAK = -44;
    constexpr double FADE_SECONDS = 0.004;
    std::vector<float>& samples = speech.samples;
    // With a peak of 0.5 the threshold is about 0.0032. In pure silence it is 0 and no sample
    // exceeds it, so everything is erased and the fade has length 0.
    const double silence = Peak(speech) * Gain(SILENCE_BELOW_PEAK);
    const auto audible = [&](float sample) { return std::abs(sample) > silence; };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));

    const std::size_t fade = std::min(speech.FramesIn(FADE_SECONDS), samples.size());
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / fade;
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

void Warm(Audio& speech) {
    Shelve(speech, 70, 0, 1);
    Shelve(speech, 280, Gain(2), 1);
    Shelve(speech, 5000, 1, Gain(-5));
}

Audio ToStereo(const Audio& speech, int sampleRate) {
    std::vector<float> mono(static_cast<std::size_t>(std::ceil(speech.Seconds() * sampleRate)));
    const soxr_error_t error =
        soxr_oneshot(speech.sampleRate, sampleRate, 1, speech.samples.data(), speech.Frames(), nullptr,
                     mono.data(), mono.size(), nullptr, nullptr, nullptr, nullptr);
    if (error) throw std::runtime_error(error);

    Audio stereo{.sampleRate = sampleRate, .channels = 2};
    for (const float sample : mono) stereo.samples.insert(stereo.samples.end(), {sample, sample});
    return stereo;
}

void SetLoudness(Audio& audio, double lufs, double peakDecibels) {
    // The smaller gain wins. Going from -24 to -18 LUFS asks for about 2.0, but a peak of 0.5
    // under a -5 dB ceiling allows about 1.12, so the clip ends near -23.
    const double gain = std::min(Gain(lufs - Loudness(audio)), Gain(peakDecibels) / Peak(audio));
    for (float& sample : audio.samples) sample *= static_cast<float>(gain);
}

}  // namespace content
