/*
 * Computes the wearer's signals as functions of a `Moment`, with no state between calls, so the
 * same second can be computed again with the same result. Slow variation comes from `Noise`, which
 * hashes seed, source, channel and index into a number and glides between neighbours. `Calm`
 * shifts levels with the length of the recording, while `worn` governs contact and battery. Waves
 * and noise follow the absolute clock.
 */
#include "standins/headband/Signals.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

namespace standins::signals {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

/// Each has a sequence of random numbers to itself, for each channel.
enum class Source { Attention, Relaxation, Workload, Swell, Band, Eeg, Offset, Skin, Sway, Heart, Oxygen };

struct Noise {
    const Moment& at;
    Source source;
    int channel = 0;

    /// From -1 to 1. The mixing is SplitMix64's.
    double operator[](std::int64_t index) const {
        std::uint64_t bits = (std::uint64_t{at.seed} << 32) + (static_cast<int>(source) << 8) + channel;
        bits = bits * 0xD1342543DE82EF95 + index * 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        // The top 53 bits fit a double exactly. Scaled by 2^-52 they run from 0 to just under 2,
        // and after the subtraction from -1 to just under 1.
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-52 - 1;
    }

    /// Glides from one random number to the next in `period` seconds.
    double Glide(double period) const {
        // At 28.5 seconds with a period of 19 the position is 1.5, halfway between numbers 1 and
        // 2. The cubic below is flat at both ends, so the pieces join without a kink.
        const double position = at.time / period;
        const auto index = static_cast<std::int64_t>(position);
        const double t = position - static_cast<double>(index);
        return std::lerp((*this)[index], (*this)[index + 1], t * t * (3 - 2 * t));
    }

    /// A slow wander with a quicker one on top, from -1 to 1.
    double Drift(double period) const { return 0.7 * Glide(period) + 0.3 * Glide(period / 5.3); }
};

/// How far the wearer has settled into the recording, from 0 towards 1.
double Calm(const Moment& at) {
    // Reaches 0.63 after two minutes and 0.86 after four; it is zero while the EEG is off.
    return 1 - std::exp(-at.recorded / 120);
}

float MentalState(double value) {
    return static_cast<float>(std::round(std::clamp(value, 0.0, 1.0) * 1000) / 1000);
}

/// Turns a phasor, which is much cheaper than a sine for each sample.
void AddWave(std::vector<float>& samples, double start, double hertz, double amplitude) {
    // The phase comes from the start time, so the next second continues the wave. At 50 Hz the
    // step is a fifth of a turn.
    std::complex<double> phasor = std::polar(amplitude, TURN * hertz * start);
    const std::complex<double> step = std::polar(1.0, TURN * hertz / EEG_RATE);
    for (float& sample : samples) {
        sample += static_cast<float>(phasor.imag());
        phasor *= step;
    }
}

double Bump(double x, double centre, double width) {
    return std::exp(-std::pow((x - centre) / width, 2));
}

}  // namespace

float Attention(const Moment& at) {
    return MentalState(0.5 + 0.08 * Calm(at) + 0.24 * Noise{at, Source::Attention}.Drift(19));
}

float Relaxation(const Moment& at) {
    return MentalState(0.4 + 0.34 * Calm(at) + 0.17 * Noise{at, Source::Relaxation}.Drift(23));
}

float Workload(const Moment& at) {
    return MentalState(0.48 - 0.2 * Calm(at) + 0.18 * Noise{at, Source::Workload}.Drift(17));
}

Bands BandShares(const Moment& at, int channel) {
    constexpr Bands ALERT = {0.17f, 0.13f, 0.24f, 0.33f, 0.13f};
    constexpr Bands CALM = {0.27f, 0.25f, 0.3f, 0.13f, 0.05f};
    const double swell =
        1 + 0.2 * std::sin(TURN * at.recorded / 43) + 0.2 * Noise{at, Source::Swell}.Glide(13);

    Bands shares;
    for (int band = 0; band < std::ssize(shares); ++band) {
        const double flutter = 1 + 0.1 * Noise{at, Source::Band, channel * 8 + band}.Drift(7);
        const double trend = std::lerp(ALERT[band], CALM[band], Calm(at));
        // The swell, from 0.6 to 1.4, acts on delta and theta alone. At the start, with a swell of
        // 1.2 and no flutter, the total is 1.06 and delta becomes 0.204 / 1.06 = 0.19.
        shares[band] = static_cast<float>(trend * flutter * (band < 2 ? swell : 1));
    }
    const float total = std::accumulate(shares.begin(), shares.end(), 0.0f);
    for (float& share : shares) share /= total;
    return shares;
}

std::vector<float> FilteredEeg(const Moment& at, int channel, const Bands& shares) {
    constexpr Bands HERTZ = {2.1f, 6.2f, 10.3f, 19.7f, 37.9f};
    const Noise noise{at, Source::Eeg, channel};
    auto sampleNumber = static_cast<std::int64_t>(at.time * EEG_RATE);

    std::vector<float> samples(EEG_RATE);
    for (float& sample : samples) sample = static_cast<float>(4 * noise[sampleNumber++]);
    // A sine's power is half its squared amplitude, so this gives 288 times the share: 0.25 makes
    // amplitude 12 and power 72. The clamp keeps a negative scripted share out of the root.
    for (std::size_t band = 0; band < shares.size(); ++band)
        AddWave(samples, at.time + channel, HERTZ[band], 24 * std::sqrt(std::max(0.0f, shares[band])));
    return samples;
}

std::vector<float> RawEeg(const Moment& at, int channel, std::vector<float> filtered) {
    const auto offset = static_cast<float>(60 * Noise{at, Source::Offset, channel}.Glide(90));
    for (float& sample : filtered) sample += offset;
    AddWave(filtered, at.time, 50, 8);
    return filtered;
}

bool HasSettled(const Moment& at, int channel) {
    // Index -1 is a fixed number for the channel, as gliding uses indices from zero up. The
    // threshold lies between 0.5 and 2.9 seconds.
    return at.worn >= 1.7 + 1.2 * Noise{at, Source::Skin, channel}[-1];
}

float Impedance(const Moment& at, int channel) {
    const Noise noise{at, Source::Skin, channel};
    return static_cast<float>(320 + 90 * noise[-2] + 40 * noise.Drift(11) + 220 * std::exp(-at.worn / 15));
}

std::array<float, 3> Acceleration(const Moment& at) {
    const auto x = static_cast<float>(0.06 * Noise{at, Source::Sway, 0}.Drift(9));
    const auto z = static_cast<float>(0.12 + 0.08 * Noise{at, Source::Sway, 1}.Drift(12));
    // y completes a vector of length 1. With x within 0.06 and z at most 0.2, the root's argument
    // stays positive.
    return {x, std::sqrt(1 - x * x - z * z), z};
}

float HeartRate(const Moment& at) {
    return static_cast<float>(76 - 10 * Calm(at) + 5 * Noise{at, Source::Heart}.Drift(21));
}

float Spo2(const Moment& at) {
    return static_cast<float>(97.6 + 1.4 * Noise{at, Source::Oxygen}.Drift(45));
}

float Battery(const Moment& at) {
    return static_cast<float>(std::max(5.0, 86 - at.worn / 300));
}

std::vector<std::int32_t> Ppg(const Moment& at, float heartRate) {
    std::vector<std::int32_t> counts(PPG_RATE);
    for (int i = 0; i < PPG_RATE; ++i) {
        // The fraction of the current beat: the main peak lies at 0.25, a smaller one at 0.55. A
        // rate of zero holds it at 0.
        const double beat = std::fmod((at.time + static_cast<double>(i) / PPG_RATE) * heartRate / 60, 1);
        const double pulse = Bump(beat, 0.25, 0.11) + 0.4 * Bump(beat, 0.55, 0.15);
        counts[i] = static_cast<std::int32_t>(52000 + 1800 * pulse);
    }
    return counts;
}

}  // namespace standins::signals
