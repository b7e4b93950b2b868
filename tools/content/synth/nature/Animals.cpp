/*
 * Sings the calls of birds, frogs and crickets as chains of short whistles. Sing appends one
 * Syllable to a signal, with a curved glide of pitch and a pause behind it. The birds gather a
 * list of syllables, often through Repeat, and hand it to Song, which detunes it a little at each
 * call. Frog and Cricket use Sing directly, with ratios near 1 for the glide and the real pitch as
 * the transposition.
 */
#include "content/synth/nature/Animals.h"

#include <tuple>

namespace content::synth {
namespace {

/// A whistle that bends through three pitches, and the pause after it.
struct Syllable {
    double seconds;
    // In Hz, or as ratios when the pitch comes through Sing's transposition.
    double from, through, to;
    double pause = 0.05;
    double level = 1;
    double warbleHz = 0;
};

void Sing(Signal& song, const Syllable& syllable, double transposition = 1) {
    // The control point that makes the curve reach the middle pitch halfway: 610, 675 and 650 give
    // a bend of 720, and (610 + 2 * 720 + 650) / 4 is 675.
    const double bend = 2 * syllable.through - (syllable.from + syllable.to) / 2;
    double phase = 0;
    const Signal whistle = Sampled(syllable.seconds + syllable.pause, [&](double time) {
        // Held at 1 through the pause, so that the envelope stays at its end.
        const double x = std::min(time / syllable.seconds, 1.0);
        const double hz = std::lerp(std::lerp(syllable.from, bend, x), std::lerp(bend, syllable.to, x), x);
        const double warble = std::sin(TAU * syllable.warbleHz * time);
        // The phase is summed sample by sample because the pitch moves; multiplying the current
        // pitch by the time would bend it wrongly.
        phase += TAU * transposition * hz * (1 + 0.04 * warble) / SAMPLE_RATE;
        return syllable.level * Arch(x, 1, 0.25, 0.4) * (1 + 0.3 * warble) *
               (std::sin(phase) + 0.06 * std::sin(2 * phase));
    });
    song.insert(song.end(), whistle.begin(), whistle.end());
}

Signal Song(Random& random, const std::vector<Syllable>& syllables) {
    Signal song;
    // One key moves the whole song by up to 3%, and a smaller draw of up to 0.8% loosens each
    // syllable.
    const double key = random.Between(0.97, 1.03);
    for (const Syllable& syllable : syllables) Sing(song, syllable, key * random.Between(0.992, 1.008));
    return song;
}

int Several(Random& random, int fewest, int most) {
    // The cast drops the fraction, so the added 1 gives the highest count the same chance as the
    // others.
    return static_cast<int>(random.Between(fewest, most + 1));
}

/// The motif several times over, each time louder.
void Repeat(std::vector<Syllable>& syllables, int times, std::initializer_list<Syllable> motif) {
    for (int i = 1; i <= times; ++i) {
        for (Syllable syllable : motif) {
            // Four times over gives 0.7, 0.8, 0.9 and 1 of the motif's own level.
            syllable.level *= 0.6 + 0.4 * i / times;
            syllables.push_back(syllable);
        }
    }
}

}  // namespace

/// Improvises a few fluting notes and ends in a thin twitter.
Signal Blackbird(Random& random) {
    std::vector<Syllable> syllables;
    for (int notes = Several(random, 4, 7); notes > 0; --notes) {
        const double hz = random.Between(1550, 2600);
        syllables.push_back({.seconds = random.Between(0.1, 0.3),
                             .from = hz * random.Between(0.82, 1.1),
                             .through = hz,
                             .to = hz * random.Between(0.85, 1.2),
                             .pause = random.Between(0.03, 0.1),
                             .level = random.Between(0.6, 1),
                             .warbleHz = notes % 3 == 0 ? 38.0 : 0.0});
    }
    Repeat(syllables, Several(random, 2, 4), {{0.06, 4200, 5400, 4600, 0.03, 0.2, 90}});
    return Song(random, syllables);
}

/// Three trills, each lower than the last, and a flourish.
Signal Chaffinch(Random& random) {
    std::vector<Syllable> syllables;
    Repeat(syllables, Several(random, 4, 6), {{0.07, 4000, 5000, 4400, 0.06, 0.4}});
    Repeat(syllables, Several(random, 4, 6), {{0.055, 4700, 3700, 3300, 0.04, 0.7}});
    Repeat(syllables, Several(random, 3, 5), {{0.045, 3600, 2800, 2400, 0.03}});
    syllables.push_back({0.08, 2600, 3600, 4700, 0.02, 0.8});
    syllables.push_back({0.19, 4500, 3500, 2300, 0, 0.9, 70});
    return Song(random, syllables);
}

Signal Cuckoo(Random& random) {
    std::vector<Syllable> syllables;
    // The two notes lie about four semitones apart, 675 to 535 Hz, and a pair takes 1.37 seconds.
    Repeat(syllables, Several(random, 3, 4), {{0.15, 610, 675, 650, 0.17}, {0.3, 525, 535, 525, 0.75}});
    return Song(random, syllables);
}

/// Two notes, like a squeaking pump.
Signal GreatTit(Random& random) {
    std::vector<Syllable> syllables;
    Repeat(syllables, Several(random, 3, 5),
           {{0.09, 4700, 4550, 4500, 0.04, 0.6}, {0.14, 3350, 3250, 3200, 0.13}});
    return Song(random, syllables);
}

/// A cascade that swells and slows as it falls.
Signal WillowWarbler(Random& random) {
    std::vector<Syllable> syllables;
    const int notes = Several(random, 12, 16);
    for (double i = 0; i < notes; ++i) {
        const double x = (i + 0.5) / notes;
        const double hz = std::lerp(4800, 2600, x) * random.Between(0.95, 1.05);
        // The arch is 1.2 long while x stays below 1, so the last notes fade without falling
        // silent.
        syllables.push_back({0.08 + 0.06 * x, hz * 1.15, hz * 0.92, hz, 0.06, Arch(x, 1.2, 0.5, 0.5)});
    }
    return Song(random, syllables);
}

/// A hoot, a long wait, and a quavering one.
Signal Owl(Random& random) {
    return Song(random, {{0.7, 370, 410, 380, 1.9},
                         {0.1, 360, 385, 365, 0.35, 0.5},
                         {0.1, 365, 390, 375, 0.03, 0.6},
                         {1.2, 385, 405, 355, 0, 0.9, 11}});
}

/// Each croak is two rattles of the throat, the second higher.
Signal Frog(Random& random) {
    const double hz = random.Between(750, 1000);
    Signal call;
    for (int croaks = Several(random, 2, 4); croaks > 0; --croaks) {
        for (const auto& [pulses, pitch, pause] : {std::tuple(10, hz, 0.05), std::tuple(6, 1.2 * hz, 0.5)}) {
            // A pulse and its pause take 14 milliseconds, so ten make a rattle of 0.14 seconds,
            // whose pitch climbs by 9%.
            for (double i = 0; i < pulses; ++i) {
                const double level = Arch(i + 1, pulses + 1, 4, 2);
                Sing(call, {0.007, 1.2, 1, 0.9, 0.007, level}, pitch * (1 + 0.01 * i));
            }
            call.resize(call.size() + Samples(pause));
        }
    }
    return call;
}

Signal Cricket(double hz, int pulses) {
    Signal chirp;
    for (double i = 0; i < pulses; ++i) {
        // Nothing here is random, so equal arguments give equal chirps, and Crickets can place one
        // chirp many times.
        Sing(chirp, {0.02, 1.015, 1, 0.975, 0.012, Arch(i + 1, pulses + 1, 2, 1.5)}, hz);
    }
    return chirp;
}

}  // namespace content::synth
