/*
 * Renders the synthesised clips in memory and measures them: pitch, level, length and how cleanly
 * loops join. Render() splits a clip into its two ears, Excerpt() cuts a stretch out, and
 * Amplitude() measures one frequency in it, on which StrongestPitch() builds its search. Two
 * further tests try the reverb across the join of a loop and the reading of written notes.
 */
#include <complex>
#include <span>

#include <gtest/gtest.h>

#include "content/synth/Synth.h"
#include "content/synth/dsp/Reverb.h"
#include "content/synth/music/Notation.h"

namespace content::synth {
namespace {

using Ears = std::array<Signal, CHANNELS>;

Ears Render(const std::string& name) {
    const std::vector<Clip> clips = Clips();
    // An unknown name gives the index one past the last clip, so at() throws instead of rendering
    // something else.
    const std::vector<float> samples =
        clips.at(std::ranges::find(clips, name, &Clip::name) - clips.begin()).render();
    Ears ears;
    // Samples alternate between the ears: 0, 2, 4 go to the first and 1, 3, 5 to the second.
    for (std::size_t i = 0; i < samples.size(); ++i) ears[i % CHANNELS].push_back(samples[i]);
    return ears;
}

std::span<const float> Excerpt(const Signal& signal, double start, double seconds) {
    return std::span(signal).subspan(Samples(start), Samples(seconds));
}

// Turns the signal against a rotating unit vector, so that only the wanted frequency adds up. The
// factor of 2 over the length makes a sine of amplitude 0.025 measure 0.025, provided that the
// excerpt holds whole cycles. Over one second, tones at other whole hertz cancel out.
double Amplitude(std::span<const float> samples, double hz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i)
        sum += std::polar(1.0, TAU * hz * TimeOf(i)) * double{samples[i]};
    return 2 * std::abs(sum) / static_cast<double>(samples.size());
}

double StrongestPitch(std::span<const float> samples) {
    double strongest = 100;
    // Tries steps of 10 Hz, so the result is always a multiple of ten and can be compared exactly
    // with 400 or 800.
    for (double hz = 100; hz < 2000; hz += 10) {
        if (Amplitude(samples, hz) > Amplitude(samples, strongest)) strongest = hz;
    }
    return strongest;
}

float Peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// A click is a sharper bend in the wave than any in the 20 ms to either side.
bool ClicksAtJoin(const Signal& loop) {
    // Wraps around in both directions: -1 is the last sample, just before sample 0. The loop must
    // be longer than the 883 samples that are looked back.
    const auto at = [&](int i) { return loop[(loop.size() + i) % loop.size()]; };
    float atJoin = 0, nearby = 0;
    for (int i = -882; i < 882; ++i) {
        // A bend spans three samples. Only those centred on -1 and 0 reach across the join; the
        // 882 to either side, 20 ms at 44100 Hz, set the scale for comparison.
        float& sharpest = i == -1 || i == 0 ? atJoin : nearby;
        sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    }
    return atJoin > nearby;
}

TEST(Synth, EachEarOfABinauralClipHasItsOwnTone) {
    const struct {
        const char* name;
        std::size_t seconds;
        // The ears lie evenly around 200 Hz and differ by the beat: 6 Hz gives 197 and 203.
        std::array<double, CHANNELS> hz;
    } cases[] = {{"BINAURAL_6HZ_1SEC", 1, {197, 203}},    {"BINAURAL_6HZ_60SEC", 60, {197, 203}},
                 {"BINAURAL_8HZ_60SEC", 60, {196, 204}},  {"BINAURAL_10HZ_60SEC", 60, {195, 205}},
                 {"BINAURAL_12HZ_60SEC", 60, {194, 206}}, {"BINAURAL_14HZ_60SEC", 60, {193, 207}}};
    for (const auto& [name, seconds, hz] : cases) {
        SCOPED_TRACE(name);
        const Ears ears = Render(name);
        for (const int ear : {0, 1}) {
            ASSERT_EQ(ears[ear].size(), seconds * 44100);
            EXPECT_NEAR(Amplitude(Excerpt(ears[ear], 0, 1), hz[ear]), 0.025, 1e-4);
            EXPECT_LT(Amplitude(Excerpt(ears[ear], 0, 1), hz[1 - ear]), 1e-6);
            EXPECT_FALSE(ClicksAtJoin(ears[ear]));
        }
    }
}

class SceneryLoop : public testing::TestWithParam<std::string> {};

TEST_P(SceneryLoop, JoinsWithoutAClickAndLeavesRoomForSpeechAndBeats) {
    const Ears music = Render(GetParam() + "_MUSICLOOP"), ambience = Render(GetParam() + "_SFX");
    for (const int ear : {0, 1}) {
        ASSERT_EQ(music[ear].size(), 60U * 44100);
        ASSERT_EQ(ambience[ear].size(), 60U * 44100);
        EXPECT_FALSE(ClicksAtJoin(music[ear]));
        EXPECT_FALSE(ClicksAtJoin(ambience[ear]));

        Signal both(music[ear].size());
        std::ranges::transform(music[ear], ambience[ear], both.begin(), std::plus());
        EXPECT_GT(Peak(both), 0.1);
        EXPECT_LT(Peak(both), 0.35);
        for (double start = 0; start < 60; start += 2) {
            // The beat tones surround 200 Hz at an amplitude of 0.025, so scenery must stay far
            // weaker there. One second in every two is measured, the last from 58 to 59 s.
            EXPECT_LT(Amplitude(Excerpt(both, start, 1), 200), 0.002) << start;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Synth, SceneryLoop, testing::Values("BEACH", "FOREST", "SKY", "SNOW", "SUNSET"),
                         [](const auto& test) { return test.param; });

TEST(Synth, ChimesRiseOrFallAsTheirMeaningDoesAndEndInSilence) {
    const struct {
        std::string name;
        double firstHz, lastHz;
    } cases[] = {
        {"BREATHEIN_SFX5", 400, 800}, {"BREATHEOUT_SFX6", 800, 400}, {"SFX3", 600, 800}, {"SFX4", 800, 600}};
    for (const auto& [name, firstHz, lastHz] : cases) {
        SCOPED_TRACE(name);
        const Signal left = Render("AUDIO_FEEDBACK_" + name)[0];
        EXPECT_EQ(StrongestPitch(Excerpt(left, 0.1, 0.1)), firstHz);
        EXPECT_EQ(StrongestPitch(Excerpt(left, 0.7, 0.1)), lastHz);
        EXPECT_LT(Peak(left), 0.25);
        EXPECT_LT(Peak(std::span(left).last(100)), 1e-4);
    }
}

TEST(Synth, ASoundAcrossTheJoinEchoesAsItWouldAnywhereElse) {
    const auto echoed = [](double time) {
        Mix mix(4);
        // The sound goes to one side and the other channel is returned, so that the echoes are
        // compared more than the sound itself.
        mix.Add(Sampled(0.2, [](double t) { return std::sin(TAU * 440 * t); }), {.time = time, .pan = LEFT});
        Reverberate(mix, {.seconds = 1.5, .wet = 1});
        return mix.channels[1];
    };
    const Signal early = echoed(0.9);
    Signal across = echoed(3.9);
    // Without this, a reverb that gave silence would pass, since two silences are equal.
    ASSERT_GT(Peak(early), 0.05);
    // Moves the later echo 3 s forward: the sound that began at 3.9 s and ran over the end of the
    // 4 s mix now begins at 0.9 s like the other.
    std::ranges::rotate(across, across.begin() + 3 * 44100);
    std::ranges::transform(across, early, across.begin(), std::minus());
    EXPECT_LT(Peak(across), 1e-4);
}

TEST(Synth, NotesAreTunedToTheDrone) {
    const Phrase phrase = ReadPhrase("G3 -:2 Bb4:0.5 F#2");
    // The dash is a rest: it takes time but makes no note.
    ASSERT_EQ(phrase.notes.size(), 3U);
    EXPECT_NEAR(phrase.notes[0].hz, 200, 0.01);
    // Fifteen semitones above G3: 200 * 2^(15/12) = 475.68. F#2 is thirteen below, which gives
    // 94.39.
    EXPECT_NEAR(phrase.notes[1].hz, 475.68, 0.01);
    EXPECT_NEAR(phrase.notes[2].hz, 94.39, 0.01);
    // The lengths before it add up: 1 by default for G3, 2 for the rest and 0.5 for Bb4.
    EXPECT_EQ(phrase.notes[2].start, 3.5);
    EXPECT_THROW(ReadPhrase("H4"), std::invalid_argument);
}

}  // namespace
}  // namespace content::synth
