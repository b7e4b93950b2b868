/*
 * Plays the shipped sequences with the bundled clips through the audio managers and checks what is
 * heard. The fixture gives the managers their tables and track lists and steps one frame; a test
 * then starts a sequence with Play() and either counts frames until the channels are idle or
 * records them with a listener. Levels are judged as fractions of the beat's amplitude.
 */
#include <cmath>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/Shipped.h"
#include "exercises/session/InstructionScript.h"
#include "exercises/session/Tick.h"
#include "support/Audio.h"
#include "support/Sounds.h"

namespace shipped {
namespace {

using namespace audio;
using namespace std::chrono_literals;
using support::Recording;

constexpr int SCENERIES = 5;
// The level that SynthTest expects of the tone in each ear.
constexpr float BEAT_AMPLITUDE = 0.025f;

template <class Track>
auto BundledTracks() {
    std::vector<typename ChannelPool<Track>::track> tracks;
    for (const auto& [name, clip] : Bundle()) {
        // The bundle mixes music and sound effects. A name that is no track of this kind is
        // skipped, so the same bundle can fill both managers' lists.
        if (const auto track = TrackNamed<Track>(name)) tracks.push_back({*track, clip});
    }
    return tracks;
}

/// The peak of the softest 10 ms: a gap or a dip shows in it.
float SoftestMoment(const Recording& heard) {
    const std::ptrdiff_t moment = desktop::FramesIn(0.01);
    // Full scale is the starting value, and also the result for a recording shorter than 10 ms. A
    // remainder shorter than that at the end is not measured.
    float softest = 1;
    for (auto at = heard.frames.begin(); heard.frames.end() - at >= moment; at += moment)
        softest = std::min(softest, Recording{{at, at + moment}}.Peak());
    return softest;
}

/// The app's tables and clips, played by the audio managers.
class ShippedSequences : public testing::Test, public support::Stage {
protected:
    using Stage::Run;

    ShippedSequences() {
        Add<EFXManager>([](EFXManager& effects) { effects.loader = Table("Effects"); });
        Add<BGMManager>([](BGMManager& music) { music.BGMTrackListInspector = BundledTracks<BGM>(); });
        Add<SFXManager>([](SFXManager& sounds) { sounds.SFXTrackListInspector = BundledTracks<SFX>(); });
        Add<SequenceManager>([](SequenceManager& sequences) { sequences.loader = Table("Sequences"); });
        Step();
    }

    static TextAsset Table(const std::string& name) {
        return {name, project.ReadAsset("audio/" + name + ".csv")};
    }

    static void Play(const std::string& sequence) { SequenceManager::instance->playSequence(sequence); }

    /// Plays a sequence to its end, and gives the seconds that it took.
    double Time(const std::string& sequence) {
        Play(sequence);
        int frames = 0;
        // The cap stands for 1000 s, so a sequence that never goes idle ends in a failed
        // comparison, not an endless loop. The longest session, 15 minutes or 900 s, fits below
        // it.
        for (; !SequenceManager::instance->Channels().IsIdle() && frames < 1000 / FRAME; ++frames) Step();
        return frames * FRAME;
    }
};

TEST_F(ShippedSequences, MusicAndBeatsLastTheirSession) {
    std::vector<std::string> stems = {"Static_Binaural"};
    for (int scenery = 1; scenery <= SCENERIES; ++scenery)
        stems.push_back(fmt::format("Listen{}_Music", scenery));

    for (const std::string& stem : stems) {
        for (const int minutes : {1, 3, 5, 10, 15}) {
            const std::string name = fmt::format("{}_{}Min", stem, minutes);
            EXPECT_NEAR(Time(name), minutes * 60, 0.5) << name;
        }
    }
}

TEST_F(ShippedSequences, TheClosingChimesFrameThePostSessionScript) {
    for (int scenery = 1; scenery <= SCENERIES; ++scenery) {
        SCOPED_TRACE(scenery);
        const std::string text = project.ReadAsset(fmt::format("scripts/Listen{}Post.txt", scenery));
        const auto rows = exercises::ParseInstructionScript(text, Language::EN).rows;
        // The script is laid out to end at 30 s. If it lasts 24 s and its first row waits 2 s, the
        // first words come at 30 - 24 + 2 = 8 s.
        const double firstWords = 30 - exercises::ScriptLength(rows) + rows.front().delay;
        // The last row appears its own screen time before the end: with 5 s on screen and a clip
        // of 3 s, speech stops at 28 s.
        const double lastWords = 30 - rows.back().screenTime + Bundle().at(rows.back().voice)->Length();

        support::Listener listener(*this);
        Play(fmt::format("Listen{}_PostWithoutInstructions", scenery));
        EXPECT_FALSE(listener.Hear(rig::Duration(firstWords)).IsSilent());
        EXPECT_TRUE(listener.Hear(rig::Duration(lastWords - firstWords)).IsSilent());
        EXPECT_FALSE(listener.Hear(rig::Duration(30 - lastWords)).IsSilent());
        EXPECT_TRUE(SequenceManager::instance->Channels().IsIdle());
    }
}

TEST_F(ShippedSequences, TheConstantBeatFadesOnlyAtItsEnds) {
    support::Listener listener(*this);
    Play("Static_Binaural_5Min");
    EXPECT_LT(listener.Hear(0.5s).Peak(), 0.2 * BEAT_AMPLITUDE);
    Run(4s);
    // With the 0.5 s and 4 s before it and the 10 s after it, this makes 299.5 s of the 300, so
    // the last check hears the closing fade.
    EXPECT_GT(SoftestMoment(listener.Hear(285s)), 0.8 * BEAT_AMPLITUDE);
    EXPECT_LT(listener.Hear(10s).Last(0.5).Peak(), 0.2 * BEAT_AMPLITUDE);
}

TEST_F(ShippedSequences, AdaptiveSegmentsJoinWithoutAGapOrAClick) {
    support::Listener listener(*this);
    exercises::Tick tick(10);
    int frame = 0;
    const auto playSegment = [&](int hertz, std::string_view kind) {
        Play(fmt::format("BinauralBeats_{}Hz_10Sec{}", hertz, kind));
        for (bool isDue = false; !isDue; ++frame) {
            // Frames vary by up to a fifth either way, so a segment seldom ends exactly on its
            // tenth second. The counter runs on across segments, which keeps the pattern from
            // restarting.
            const float unevenFrame = FRAME * (1 + 0.2f * std::sin(static_cast<float>(frame * frame % 1009)));
            Step(unevenFrame);
            isDue = tick.Advance(unevenFrame);
        }
    };
    for (const int hertz : {14, 12, 10, 8, 6}) {
        // Tones a hertz apart beat once as they cross, so only the joins at one frequency are level.
        for (const char* kind : {"", "_Burst", "_Burst", ""}) playSegment(hertz, kind);
        // Four segments of 10 s make 40 s. The last 35 leave out the start, where the previous
        // frequency crosses into this one.
        EXPECT_GT(SoftestMoment(listener.All().Last(35)), 0.8 * BEAT_AMPLITUDE) << hertz;
    }
    EXPECT_LT(listener.All().LargestStep(), 0.1 * BEAT_AMPLITUDE);
}

}  // namespace
}  // namespace shipped
