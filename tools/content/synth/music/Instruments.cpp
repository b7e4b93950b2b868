/*
 * Turns a pitch and a length into the samples of one note, in three ways. Strike sums decaying
 * sine partials and takes no held time; Blow and Swell read harmonics from an Oscillator and shape
 * them with an envelope that outlasts the held time. The public functions pick one of these and
 * give it its spectrum and timing. An Oscillator moves on with each sample, so it is passed by
 * value and every note starts its own at the beginning of the cycle.
 */
#include "content/synth/music/Instruments.h"

#include <complex>

#include "content/synth/dsp/Noise.h"

namespace content::synth {
namespace {

struct Partial {
    double ratio;
    double level;
    /// The time constant of its decay.
    double decay;
};

Signal Strike(double hz, double attack, const std::vector<Partial>& partials) {
    // Five time constants bring the slowest partial below 1% of its start. The electric piano's
    // slowest is 1.7, so it rings for 8.5 seconds.
    const double seconds = 5 * std::ranges::max(partials, {}, &Partial::decay).decay;
    Signal sound(Samples(seconds));
    for (const Partial& partial : partials) {
        // One complex multiplication per sample both turns the phase and shrinks the level, in
        // place of a sine and an exponential. The phasor starts on the real axis, so its imaginary
        // part starts at zero.
        const std::complex turn =
            std::exp(std::complex(-1 / partial.decay, TAU * hz * partial.ratio) * TimeOf(1));
        std::complex phasor(partial.level);
        // After twelve time constants a partial is down to about six millionths and is dropped:
        // the kalimba's shortest costs 0.48 of the note's 2.75 seconds.
        const std::size_t audible = std::min(sound.size(), Samples(12 * partial.decay));
        for (std::size_t i = 0; i < audible; ++i, phasor *= turn) {
            sound[i] += static_cast<float>(phasor.imag());
        }
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sound[i] *= static_cast<float>(Arch(TimeOf(i), seconds, attack, seconds / 4));
    }
    return sound;
}

/// Reads one cycle of a sum of harmonics at any speed.
class Oscillator {
public:
    explicit Oscillator(std::initializer_list<double> harmonics) {
        double number = 0;
        for (const double level : harmonics) {
            ++number;
            for (std::size_t i = 0; i <= SIZE; ++i) {
                // A harmonic's number is its place in the list, so a level of 0 skips one. The
                // extra entry at SIZE repeats the first, for Next to read beyond the last step.
                cycle[i] += level * std::sin(TAU * number * static_cast<double>(i) / SIZE);
            }
        }
    }

    double Next(double hz) {
        place += hz * SIZE / SAMPLE_RATE;
        // One subtraction is enough while hz stays below the sample rate, as a step is then
        // shorter than the table. It keeps i + 1 within the extra entry.
        if (place >= SIZE) place -= SIZE;
        const auto i = static_cast<std::size_t>(place);
        return cycle[i] + (place - static_cast<double>(i)) * (cycle[i + 1] - cycle[i]);
    }

private:
    static constexpr std::size_t SIZE = 2048;

    std::vector<double> cycle = std::vector<double>(SIZE + 1);
    double place = 0;
};

/// The overtones and the vibrato come in after the fundamental, as they do in a blown note.
Signal Blow(double hz, double held, double attack, double breathiness, Oscillator overtones) {
    constexpr double RELEASE = 0.35;
    const double seconds = held + RELEASE / 2;
    Oscillator fundamental{1};
    Random random(Samples(hz));
    Filter breath(2 * hz, 3);
    return Sampled(seconds, [&](double time) {
        const double level = Arch(time, seconds, attack, std::max(RELEASE, held / 2));
        const double vibrato = Rise(time - 0.3, 0.9) * std::sin(TAU * 4.7 * time);
        const double pitch = hz * (1 + 0.003 * vibrato);
        const double air = breathiness * breath.Split(random.Between(-1, 1)).middle;
        // The overtones are scaled by level twice: at half level the fundamental stands at 0.5 and
        // they at 0.25, so a note brightens as it grows.
        return level * (1 + 0.06 * vibrato) * (fundamental.Next(pitch) + level * overtones.Next(pitch) + air);
    });
}

Signal Swell(double hz, double held, double fadeSeconds, Oscillator oscillator) {
    const double seconds = held + fadeSeconds;
    const auto fade = [&](double time) {
        // Two notes that cross on this curve keep an even power.
        const double x = std::min(time / fadeSeconds, 1.0);
        // Halfway through a crossing each note stands at 0.6875, and the two powers add up to
        // about 0.95.
        return x * (1.5 - 0.5 * x * x);
    };
    return Sampled(seconds,
                   [&](double time) { return fade(time) * fade(seconds - time) * oscillator.Next(hz); });
}

}  // namespace

Signal ElectricPiano(double hz, double) {
    return Strike(
        hz, 0.008,
        {{1, 1, 1.5}, {1.002, 0.2, 1.7}, {2, 0.3, 0.8}, {3, 0.11, 0.4}, {4, 0.05, 0.25}, {7, 0.012, 0.08}});
}

Signal FeltPiano(double hz, double) {
    constexpr double STIFFNESS = 0.0004;
    std::vector<Partial> partials;
    for (double n = 1; n <= 7; ++n) {
        const double ratio = n * std::sqrt(1 + STIFFNESS * (n * n - 1));
        // Higher notes are duller: the second partial has a level of 0.30 at 700 Hz and 0.18 at
        // 1400 Hz.
        const double level = std::exp(-(n - 1) * hz / 1400) / n;
        // A note's strings are never quite in tune: it falls quickly at first, then sings on.
        partials.push_back({ratio, 0.65 * level, 0.45 / std::sqrt(n)});
        partials.push_back({ratio * 1.0006, 0.35 * level, 1.9 / std::sqrt(n)});
    }
    return Strike(hz, 0.007, partials);
}

Signal GlassBell(double hz, double) {
    return Strike(hz, 0.012,
                  {{1, 1, 1.6}, {1.003, 0.3, 1.9}, {2, 0.12, 1.1}, {2.76, 0.1, 0.4}, {5.4, 0.02, 0.15}});
}

Signal Harp(double hz, double) {
    return Strike(
        hz, 0.005,
        {{1, 1, 1}, {2, 0.45, 0.55}, {3, 0.2, 0.33}, {4, 0.07, 0.2}, {5, 0.05, 0.13}, {6, 0.025, 0.09}});
}

Signal Kalimba(double hz, double) {
    return Strike(hz, 0.004, {{1, 1, 0.55}, {2, 0.06, 0.25}, {3, 0.03, 0.1}, {5.9, 0.1, 0.04}});
}

Signal Flute(double hz, double seconds) {
    // The first harmonic is 0 because Blow plays the fundamental itself.
    return Blow(hz, seconds, 0.16, 0.22, Oscillator{0, 0.22, 0.1, 0.025, 0.01});
}

Signal Horn(double hz, double seconds) {
    return Blow(hz, seconds, 0.3, 0.06, Oscillator{0, 0.5, 0.26, 0.12, 0.05, 0.02, 0.008});
}

Signal AiryPad(double hz, double seconds) {
    return Swell(hz, seconds, PAD_FADE_SECONDS, Oscillator{1, 0.16, 0.1, 0.06, 0, 0.02, 0, 0.01});
}

Signal WarmPad(double hz, double seconds) {
    return Swell(hz, seconds, PAD_FADE_SECONDS, Oscillator{1, 0.45, 0.24, 0.12, 0.06, 0.03, 0.014, 0.007});
}

Signal SoftBass(double hz, double seconds) {
    return Swell(hz, seconds, BASS_FADE_SECONDS, Oscillator{1, 0.14, 0.07, 0.02});
}

}  // namespace content::synth
