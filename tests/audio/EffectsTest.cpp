/*
 * Plays one clip through effects written as table text and checks when it sounds, how loud it is
 * and which events come out. A test calls Define first, since that makes the manager and gives the
 * source its clip; Play then starts the effect, and the test moves time on through the stage. The
 * return of the channel and the finish callback write into one list, so their order can be
 * compared. Timeline and Loudness advance the clock while they measure.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "audio/effects/EFXManager.h"
#include "support/Sounds.h"
#include "support/Stage.h"

namespace audio {
namespace {

using namespace std::chrono_literals;
using support::Ear;
using testing::ElementsAre;

/// The rows of the effect "TEST".
struct Effect {
    const char* fadeIn = "0";
    const char* fadeOut = "0";
    int loop = 0;
    float delay = 0;
    float completeWithin = 0;
    int completeOnStart = 0;
    float playPart = 0;
    // -1 means no cap, because 0 is itself a valid cap.
    float maxVolume = -1;
};

/// Plays a tone of 2 s on music channel 3.
class Effects : public testing::Test {
protected:
    void Define(const Effect& effect) {
        // Rows are read by position, so the order of the arguments must stay as it is; the labels
        // are empty, and the fixed 0 is the burst row.
        const std::string table =
            fmt::format("<\n,TEST\n,{}\n,{}\n,{}\n,0\n,{}\n,{}\n,{}\n,{}\n,{}\n>", effect.fadeIn,
                        effect.fadeOut, effect.loop, effect.delay, effect.completeWithin,
                        effect.completeOnStart, effect.playPart, effect.maxVolume);
        efx = stage.Add<EFXManager>([&](EFXManager& manager) { manager.loader = {"Effects", table}; });
        EFXManager::onReturnBGMChannel.Add(*efx, [this](int channel) { Note("returned", channel); });
        source->SetClip(support::ToneClip("tone", 2));
    }

    bool Play(bool ease = false) {
        return efx->playSoundWithEffect(*source, "TEST", 3, true, ease, ease, [this](int channel) {
            Note("finished", channel);
            // The action is emptied before it runs, so a Play inside it does not start yet another
            // play when the second one finishes.
            if (afterwards) std::exchange(afterwards, {})();
        });
    }

    void Note(std::string_view event, int channel) { events.push_back(fmt::format("{} {}", event, channel)); }

    /// For each half second, '#' when the source plays in the middle of it.
    std::string Timeline(int halves) {
        std::string line;
        for (int i = 0; i < halves; ++i) {
            stage.Step(0.25f);
            line += source->IsPlaying() ? '#' : '.';
            stage.Step(0.25f);
        }
        return line;
    }

    /// The tone's share of its full strength, over the next 0.2 s.
    float Loudness(support::Listener& listener) {
        return listener.Hear(0.2s).Amplitude(Ear::Left, 440) / support::TONE_AMPLITUDE;
    }

    support::Stage stage;
    std::unique_ptr<platform::AudioSource> source = Device().sound.MakeSource();
    Ref<EFXManager> efx;
    std::vector<std::string> events;
    Action afterwards;
};

const auto ENDED = ElementsAre("returned 3", "finished 3");

TEST_F(Effects, WaitsComeBeforeEveryPlayOfALoopAndTheEndIsReportedOnce) {
    Define({.loop = 1, .delay = 0.5f, .completeWithin = 2, .playPart = 1});
    Play();
    // A round takes 2.5 s: 0.5 s of delay, 1 s that pads the 1 s play to the 2 s of
    // completeWithin, then the play itself.
    EXPECT_EQ(Timeline(9), "...##...#");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Timeline(3), "#..");
    EXPECT_THAT(events, ENDED);
}

TEST_F(Effects, ACompleteWithinShorterThanThePlayStartsItAtOnce) {
    Define({.completeWithin = 1});
    Play();
    EXPECT_EQ(Timeline(5), "####.");
}

TEST_F(Effects, CompleteOnStartReportsWhenTheDelayEndsAndMayBeStoppedThere) {
    Define({.delay = 1, .completeOnStart = 1});
    Play();
    EXPECT_EQ(Timeline(3), "..#");
    EXPECT_THAT(events, ElementsAre("finished 3"));
    stage.Run(2s);
    EXPECT_THAT(events, ElementsAre("finished 3", "returned 3"));

    afterwards = [&] { efx->stopSoundWithEffect(*source); };
    Play(true);
    // The stop comes from the finish callback at 1 s, after the wait and before any sound, so the
    // last two halves stay silent as well.
    EXPECT_EQ(Timeline(4), "....");
    EXPECT_EQ(events.size(), 4);
}

TEST_F(Effects, APlayShorterThanAStepEndsInsideTheRequest) {
    Define({.loop = 1, .delay = 0.01f, .completeOnStart = 1, .playPart = 0.01f});
    EXPECT_TRUE(Play(true));
    // Both rounds are over before Play returns. The channel's return comes first although
    // completeOnStart is set, the reverse of the 1 s delay above.
    EXPECT_THAT(events, ENDED);
}

TEST_F(Effects, TheFinishCallbackMayPlayOnTheSameSource) {
    Define({.playPart = 1});
    afterwards = [&] { EXPECT_TRUE(Play()); };
    Play();
    EXPECT_EQ(Timeline(5), "####.");
    EXPECT_EQ(events.size(), 4);
}

TEST_F(Effects, BadRequestsChangeNothing) {
    Define({});
    EXPECT_FALSE(efx->playSoundWithEffect(*source, "OTHER", 0, true, false, false));
    EXPECT_FALSE(efx->stopSoundWithEffect(*source) || efx->pauseSoundWithEffect(*source) ||
                 efx->resumeSoundWithEffect(*source));
    source->SetClip(nullptr);
    EXPECT_THROW(Play(), std::invalid_argument);

    source->SetClip(support::ToneClip("tone", 2));
    // This succeeds only if the throw left no record of the source. The next request is refused
    // while the first plays, and its callback never runs.
    EXPECT_TRUE(Play());
    EXPECT_FALSE(Play());
    stage.Run(3s);
    EXPECT_THAT(events, ENDED);
}

TEST_F(Effects, APauseHoldsTheWaitAndAForcedStopEndsItWithoutAReport) {
    Define({.loop = 5, .delay = 1, .playPart = 0.5f});
    Play();
    efx->pauseSoundWithEffect(*source);
    EXPECT_EQ(Timeline(4), "....");
    efx->resumeSoundWithEffect(*source);
    EXPECT_EQ(Timeline(4), "..#.");
    efx->stopSoundWithEffect(*source);
    EXPECT_EQ(Timeline(4), "....");
    EXPECT_THAT(events, ElementsAre("returned 3"));
}

TEST_F(Effects, AForgottenRecordPlaysOutAndGivesItsChannelBack) {
    Define({});
    Play();
    efx->clearEffectSoundPlayer();
    EXPECT_FALSE(efx->stopSoundWithEffect(*source));
    EXPECT_EQ(Timeline(5), "####.");
    EXPECT_THAT(events, ENDED);

    events.clear();
    Play();
    efx->pauseSoundWithEffect(*source);
    efx->clearEffectSoundPlayer();
    // A paused sound would not reach its end by itself, so forgetting it gives the channel back at
    // once, without a finish.
    EXPECT_THAT(events, ElementsAre("returned 3"));
}

TEST_F(Effects, ADroppedOrForgottenRecordLeavesANewerSoundAlone) {
    Define({});
    const Action ways[] = {[&] { efx->dropSoundWithEffect(*source); },
                           [&] { efx->clearEffectSoundPlayer(); }};
    for (const Action& leave : ways) {
        events.clear();
        Play(true);
        stage.Run(1s);
        leave();
        EXPECT_TRUE(Play());
        EXPECT_EQ(Timeline(5), "####.");
        // An eased play ends with its volume ramped down, so a volume of 1 shows that the older
        // play no longer steers the source.
        EXPECT_EQ(source->Volume(), 1);
        EXPECT_THAT(events, ENDED);
    }
}

TEST_F(Effects, EasingRampsToTheCapAndBackOnEveryReplay) {
    Define({.loop = 1, .playPart = 1, .maxVolume = 0.5f});
    Play(true);
    for (int play = 0; play < 2; ++play) {
        for (const float volume : {0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.f}) {
            for (int frame = 0; frame < 25; ++frame) stage.Step(0.005f);
            // A timer takes its first step at once, so each play gains a step on these samples.
            EXPECT_NEAR(source->Volume(), volume, 0.08);
        }
    }
}

TEST_F(Effects, AFadeOutLongerThanThePlayStartsAtOnce) {
    Define({.fadeOut = "5,0"});
    Play();
    stage.Run(3s);
    // After 2 s of a 5 s fade the volume is 1 - 2/5 = 0.6, and it stays there once the clip has
    // ended.
    EXPECT_NEAR(source->Volume(), 0.6, 0.01);
}

TEST_F(Effects, FadesAreHeard) {
    Define({.fadeIn = "0.8,0.2", .fadeOut = "0.8,0.4"});
    support::Listener listener(stage);
    Play();
    // The middle of each window gives its share. The fade-in rises from 0.2 s to 1 s, so 0.3 s
    // gives 0.1/0.8 = 0.125. The fade-out falls from 1.2 s to 1.6 s, so 1.3 s gives about 0.75.
    for (const float share : {0.f, 0.125f, 0.375f, 0.625f, 0.875f, 1.f, 0.72f, 0.22f, 0.f, 0.f}) {
        EXPECT_NEAR(Loudness(listener), share, 0.12);
    }
}

TEST_F(Effects, APauseIsHeardAndTheSoundGoesOnWhereItStood) {
    Define({.fadeOut = "0.4,0"});
    // The pitch tells the position: 300 Hz in the first second, 440 Hz after it. Loudness listens
    // at 440 Hz, so it is of use from 1 s on.
    source->SetClip(Device().sound.OpenClip(
        "two notes", support::OggFile(2, 1, 44'100, [](int, double seconds) {
            return support::TONE_AMPLITUDE *
                   std::sin(2 * std::numbers::pi * (seconds < 1 ? 300 : 440) * seconds);
        })));
    support::Listener listener(stage);
    Play();
    stage.Run(0.6s);
    efx->pauseSoundWithEffect(*source);
    EXPECT_TRUE(listener.Hear(3s).Last(2.8).IsSilent());

    efx->resumeSoundWithEffect(*source);
    EXPECT_NEAR(listener.Hear(0.4s).Pitch(Ear::Left), 300, 3);
    stage.Run(0.2s);
    EXPECT_NEAR(Loudness(listener), 1, 0.05);
    stage.Run(0.4s);
    EXPECT_TRUE(events.empty());
    // The clip stands at 0.6 + 0.4 + 0.2 + 0.2 + 0.4 = 1.8 s. The middle of this window is 0.1 s
    // before the end of a 0.4 s fade, hence 0.25.
    EXPECT_NEAR(Loudness(listener), 0.25, 0.12);
    stage.Run(0.1s);
    EXPECT_THAT(events, ENDED);
}

}  // namespace
}  // namespace audio
