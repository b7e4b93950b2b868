/*
 * Builds the background loop of each scenery from noise and animal calls. Bed and Breeze give the
 * steady air; Calls, Walks, Crickets and AddWave set single sounds in time. Where there is reverb,
 * the scenery adds the sounds that should echo, calls Reverberate, and adds the others afterwards
 * so that they stay dry. Every scenery passes one Random with a fixed seed through its helpers:
 * the result repeats from run to run, but a new draw or a changed order of layers alters what is
 * drawn after it.
 */
#include "content/synth/nature/Ambiences.h"

#include "content/synth/dsp/Reverb.h"
#include "content/synth/nature/Animals.h"

namespace content::synth {
namespace {

/// Noise that lasts the whole loop and differs between the ears. The left one hears each change first.
Mix Bed(Random& random, decltype(NoiseBelow) noise, const Colouring& colouring) {
    constexpr double CROSSING_SECONDS = 0.6;
    Mix bed;
    // The two calls draw on from the same generator, so the ears get different noise under one
    // colouring.
    bed.Add(noise(random, LOOP_SECONDS, colouring), {.pan = 0.8 * LEFT});
    bed.Add(noise(random, LOOP_SECONDS, colouring), {.time = CROSSING_SECONDS, .pan = 0.8 * RIGHT});
    return bed;
}

Mix Breeze(Random& random, double hz) {
    const Drift strength(random, 0.2);
    return Bed(random, NoiseAround, [&](double time) {
        // With 450 Hz the centre lies at 315 for a strength of 0 and at 585 for 1, and the air
        // grows louder as it rises.
        return Colour{hz * (0.7 + 0.6 * strength(time)), 0.45 + strength(time), 0.9};
    });
}

Mix Calls(Random& random, Call call, double pan, std::initializer_list<double> times) {
    Mix calls;
    for (const double time : times) {
        const Placement perch{time, random.Between(0.6, 1), pan + random.Between(-0.15, 0.15)};
        calls.Add(call(random), perch);
    }
    return calls;
}

void AddWave(Mix& sea, Random& random, Placement placement) {
    constexpr double SECONDS = 13, BREAK = 3.6;
    // The gain counts twice: it sets the wave's level and how far the crash opens the filter, so a
    // small wave is duller as well as quieter. With swell and crash both at 1 the cutoff is 3350
    // Hz for size 1 and 2310 Hz for 0.6.
    const double size = placement.gain;
    const Drift bubbles(random, 45);
    const Colouring body = [&](double time) {
        const double swell = Burst(time, BREAK + 0.3, 1.5);
        const double crash = Burst(time - BREAK + 0.7, 1.4, 1.9);
        const double gain = (0.4 * swell + 0.4 * crash) * Rise(SECONDS - time, 2);
        return Colour{250 + 500 * swell + 2600 * size * crash, gain, 0.6};
    };
    const Colouring foam = [&](double time) {
        // The wash starts at 4.1 seconds and its 8 seconds end at 12.1, before the noise stops at
        // 13.
        const double wash = Arch(time - BREAK - 0.5, 8, 1.8, 6);
        return Colour{2000 + 2400 * Rise(time - BREAK, 7), 0.26 * wash * (0.6 + 0.7 * bubbles(time))};
    };
    sea.Add(NoiseBelow(random, SECONDS, body), placement);
    sea.Add(NoiseAround(random, SECONDS, foam), placement);
}

/// Snow gives way in many small cracks, under the heel and then under the toes.
Signal Footstep(Random& random) {
    constexpr double SECONDS = 0.5;
    const double hz = random.Between(900, 1300);
    double crack = 0;
    return NoiseAround(random, SECONDS, [&](double time) {
        // A crack starts at about one call in eleven and falls to a tenth within seven, so the
        // grain depends on how often NoiseAround asks for a colour.
        crack = random.Between(0, 1) < 0.09 ? random.Between(0.3, 1) : 0.72 * crack;
        const double weight =
            Arch(time, 0.22, 0.04, 0.16) + 0.8 * Arch(time - 0.14, SECONDS - 0.14, 0.1, 0.24);
        return Colour{hz * (0.7 + 1.6 * time), weight * (0.15 + crack), 1.1};
    });
}

Mix Walks(Random& random) {
    constexpr int STEPS = 12;
    Mix walks;
    for (const double start : {7.0, 37.0}) {
        for (int step = 0; step < STEPS; ++step) {
            // The arch is counted in steps: the first stands 1.5 from its start and the last 1.5
            // from its end, so the walker comes and goes evenly and neither step is lost in
            // silence.
            const Placement foot{.time = start + 0.95 * step + random.Between(0, 0.07),
                                 .gain = Arch(step + 1.5, STEPS + 2, 4, 4) * random.Between(0.75, 1),
                                 .pan = step % 2 == 0 ? -0.2 : 0.2};
            walks.Add(Footstep(random), foot);
        }
    }
    return walks;
}

/// Wood that sticks and slips, faster as the trunk bends, and rings at each slip.
Signal Creak(Random& random) {
    const double seconds = random.Between(1, 1.7);
    const double hz = random.Between(380, 520);
    Filter trunk(hz, 14), branch(1.9 * hz, 16), bark(3.1 * hz, 18), distance(1800);
    double strain = 0;
    return Sampled(seconds, [&](double time) {
        // Strain grows by 14 a second at first and by 64 at the peak of the bend, and the wood
        // slips each time it reaches 1. The random remainder makes the gaps uneven by up to a
        // tenth.
        strain += (14 + 50 * Arch(time, seconds, 0.7 * seconds, 0.3 * seconds)) / SAMPLE_RATE;
        double slip = 0;
        if (strain >= 1) {
            slip = random.Between(0.6, 1);
            strain = random.Between(-0.1, 0.1);
        }
        // The filters run on every sample, also when slip is 0, because they are what rings after
        // the impulse.
        const double ring = trunk.Split(slip).middle + branch.Split(slip).middle + bark.Split(slip).middle;
        return Arch(time, seconds, 0.3, 0.4) * distance.Split(ring).low;
    });
}

/// Each cricket has its own pace, and now and then a rest.
Mix Crickets(Random& random) {
    struct Singer {
        double hz;
        int pulses, chirpsPerLoop;
        double gain, pan;
    };
    Mix meadow;
    for (const Singer& singer :
         {Singer{4250, 3, 107, 0.6, -0.7}, Singer{3800, 4, 83, 0.6, 0.6}, Singer{4600, 3, 131, 0.25, 0.2},
          Singer{2690, 7, 71, 0.55, -0.2}, Singer{3000, 9, 59, 0.3, 0.85}}) {
        const Signal chirp = Cricket(singer.hz, singer.pulses);
        const Drift eagerness(random, 0.2);
        for (int i = 0; i < singer.chirpsPerLoop; ++i) {
            // A whole number of chirps keeps the pace across the loop's seam. No two of the counts
            // share a factor, so two singers do not stay in step.
            const double time = (i + random.Between(0, 0.12)) * LOOP_SECONDS / singer.chirpsPerLoop;
            // Up to an eagerness of 0.1 the singer rests; from 0.7 it is at full gain.
            meadow.Add(chirp, {time, singer.gain * Rise(eagerness(time) - 0.1, 0.6), singer.pan});
        }
    }
    return meadow;
}

}  // namespace

Mix Surf() {
    Random random(11);
    Mix waves;
    // A wave breaks at one side and runs along the shore to the other.
    for (const Placement& wave : {Placement{0.5, 0.9, -0.8}, Placement{9.4, 0.65, 0.8}, Placement{17, 1, 0.8},
                                  Placement{26.6, 0.75, -0.8}, Placement{34.5, 0.6, 0.8},
                                  Placement{42.2, 0.95, -0.8}, Placement{52, 0.7, 0.8}}) {
        AddWave(waves, random, wave);
        AddWave(waves, random, {wave.time + 0.45, wave.gain, -wave.pan});
    }
    Mix mix;
    mix.AddLayer(waves, 0);
    mix.AddLayer(Breeze(random, 450), -10);
    return mix;
}

Mix Woodland() {
    Random random(12);
    Mix mix;
    mix.AddLayer(Calls(random, Blackbird, -0.4, {1.5, 9, 20.5, 31, 38.5, 51}), -3);
    mix.AddLayer(Calls(random, Chaffinch, 0.6, {5, 27, 46.5}), -8);
    mix.AddLayer(Calls(random, GreatTit, -0.8, {13, 17, 42.5, 58}), -11);
    mix.AddLayer(Calls(random, WillowWarbler, 0.3, {15, 34.5, 54.5}), -9);
    mix.AddLayer(Calls(random, Cuckoo, 0.75, {22.5}), -15);
    Reverberate(mix, {.seconds = 1.7, .wet = 0.7});

    const Drift stirring(random, 0.25), flutter(random, 17);
    const Colouring leaves = [&](double time) {
        return Colour{2200 + 1400 * stirring(time), (0.3 + stirring(time)) * (0.7 + 0.5 * flutter(time))};
    };
    mix.AddLayer(Bed(random, NoiseAround, leaves), -5);
    mix.AddLayer(Breeze(random, 500), -7);
    return mix;
}

Mix HighWind() {
    Random random(13);
    const Drift gusts({0.3, 0.45, 0.9, 0.5, 0.15, 0.35, 0.7, 0.55, 1, 0.4, 0.1, 0.5, 0.8, 0.35, 0.6, 0.2});
    const Drift eddies(random, 1.3);
    // One speed drives the rush and both whistles, so pitch and loudness rise in the same gusts.
    // The gusts follow a fixed list, and the eddies on top are random.
    const auto speed = [&](double time) { return gusts(time) * (0.8 + 0.3 * eddies(time)); };
    const Colouring rush = [&](double time) {
        return Colour{350 + 1200 * speed(time), 0.3 + speed(time), 0.8};
    };
    const auto whistle = [&](double hz) {
        return Bed(random, NoiseAround, [&](double time) {
            // Squaring the speed holds the whistle back until a gust is strong: at 0.2 its gain is
            // 0.12 against 0.5 for the rush, at 1 it is 1.08 against 1.3.
            return Colour{hz * (1 + speed(time)), 0.08 + speed(time) * speed(time), 14};
        });
    };
    Mix mix;
    mix.AddLayer(Bed(random, NoiseBelow, rush), 0);
    mix.AddLayer(whistle(360), -4);
    mix.AddLayer(whistle(640), -10);
    return mix;
}

Mix Snowfall() {
    Random random(14);
    Mix mix;
    mix.AddLayer(Calls(random, Creak, -0.6, {2.5, 25, 53}), -13);
    mix.AddLayer(Calls(random, Creak, 0.7, {22, 31.5}), -16);
    Reverberate(mix, {.seconds = 1.5, .wet = 0.6});

    const Drift flurries(random, 0.3);
    const Colouring powder = [&](double time) { return Colour{4500, 0.3 + flurries(time), 1}; };
    // The steps come after the reverb and so sound nearer than the trees.
    mix.AddLayer(Walks(random), -7);
    mix.AddLayer(Breeze(random, 420), 0);
    mix.AddLayer(Bed(random, NoiseAround, powder), -14);
    return mix;
}

Mix Evening() {
    Random random(15);
    Mix mix;
    mix.AddLayer(Crickets(random), -2);
    mix.AddLayer(Calls(random, Owl, -0.6, {12, 43}), -8);
    mix.AddLayer(Calls(random, Frog, 0.6, {4, 22, 27, 36, 53}), -11);
    Reverberate(mix, {.seconds = 2.2, .wet = 0.8});
    mix.AddLayer(Breeze(random, 480), -3);
    return mix;
}

}  // namespace content::synth
