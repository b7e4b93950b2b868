/*
 * Runs sequences of sounds, written as small tables, and follows them by the number of channels in
 * use and the number of finish reports. A Band joins the stage with the managers; Play starts a
 * sequence, and running the stage lets sounds of 1 s and 3 s end and set off what comes next. A
 * sequence holds a channel of its own besides those of its sounds, so it can end while a sound
 * still plays.
 */
#include <gmock/gmock.h>

#include "support/Audio.h"

namespace audio {
namespace {

using namespace support;
using namespace testing;

// The third column groups the rows: 0 starts a sound together with the row before it, and 1 opens
// a new group that waits for that row to end.
const std::string SHORT = "AUDIO_FEEDBACK_SFX1,PLAY_NORMAL,0,SFX";
const std::string THEN_SHORT = "AUDIO_FEEDBACK_SFX1,PLAY_NORMAL,1,SFX";
const std::string LONG = "SKY_SFX,PLAY_NORMAL,0,BGM";

/// The managers on a stage, with a sound effect of 1 s and music of 3 s.
struct Band : Stage, AudioManagers {
    // Stage is the first base, so it is already built when AudioManagers receives it here; the
    // order of the bases matters.
    explicit Band(std::string table)
        : AudioManagers(*this, {.effects = EffectBlock("EAGER", {{"COMPLETE_ON_START", "1"}}),
                                .sequences = std::move(table),
                                .music = {{BGM::SKY_SFX, 3}},
                                .sounds = {{SFX::AUDIO_FEEDBACK_SFX1, 1}}}) {}

    int Play(const std::string& name = "X") {
        return sequences.playSequence(name, -1, [this] { ++reports; });
    }
    int PlayLooseSound() { return sounds.playSFX(SFX::AUDIO_FEEDBACK_SFX1, false, false); }
    /// How many channels of music and of sound effects are in use.
    std::pair<int, int> Playing() const {
        return {5 - music.Channels().FreeCount(), 5 - sounds.Channels().FreeCount()};
    }

    int reports = 0;
};

TEST(Sequences, AGroupFollowsTheLastRowOfTheOneBeforeAndTheLastSoundEndsIt) {
    Band band(SequenceBlock("X", {"SKY_SFX,PLAY_NORMAL,1,BGM", SHORT, "SKY_SFX,PLAY_NORMAL,1,BGM", SHORT}));
    band.Play();
    band.Run(0.5s);
    // Samples fall at 0.5, 1.5, 2.5 and 3.5 s. The second group starts at 1 s, when the short
    // sound ends, although the first music lasts until 3 s. The second music ends at 4 s, and the
    // report follows.
    for (const auto& [music, sounds] : {std::pair{1, 1}, {2, 1}, {2, 0}, {1, 0}}) {
        EXPECT_THAT(band.Playing(), Pair(music, sounds));
        EXPECT_EQ(band.reports, 0);
        band.Run(1s);
    }
    EXPECT_EQ(band.reports, 1);
    EXPECT_TRUE(band.IsIdle());
}

TEST(Sequences, FollowersKeepTheChannelAndReportOnce) {
    Band band(SequenceBlock("X", {SHORT}, "Empty") + SequenceBlock("Empty", {}, "Y") +
              SequenceBlock("Y", {LONG}));
    const Lease lease = band.sequences.Channels().LeaseOf(band.Play());
    // The chain lasts 1 + 0 + 3 = 4 s, so this stops just short of its end.
    band.Run(3.8s);
    EXPECT_THAT(band.Playing(), Pair(1, 0));
    EXPECT_TRUE(band.sequences.Channels().IsHeld(lease));
    EXPECT_EQ(band.reports, 0);

    band.Run(0.4s);
    EXPECT_EQ(band.reports, 1);
    EXPECT_TRUE(band.IsIdle());
}

TEST(Sequences, APauseHoldsEverythingAndAStopEndsItUnreported) {
    Band band(SequenceBlock("X", {LONG, SHORT, THEN_SHORT, SHORT}));
    const int channel = band.Play();
    band.sequences.pauseSequence(channel);
    band.Run(4s);
    EXPECT_THAT(band.Playing(), Pair(1, 1));
    band.sequences.resumeSequence(channel);
    band.Run(1.5s);
    EXPECT_THAT(band.Playing(), Pair(1, 2));

    // Stopping the same channel twice, or an index outside 0 to 4, has no effect.
    for (const int index : {channel, channel, -1, 5}) band.sequences.stopSequence(index);
    EXPECT_TRUE(band.IsIdle());
    band.Run(4s);
    EXPECT_EQ(band.reports, 0);
}

TEST(Sequences, RefusedRequestsTakeNoChannel) {
    // Unread is well formed but stands behind a malformed block, where reading has ended. WOBBLE
    // is in the first group, so it throws to the caller instead of being logged later.
    Band band(SequenceBlock("X", {LONG}) + SequenceBlock("Odd", {LONG, "SKY_SFX,WOBBLE,0,BGM"}) +
              SequenceBlock("Malformed", {"WHISPER,PLAY_NORMAL,0,BGM"}) + SequenceBlock("Unread", {LONG}));
    for (const char* name : {"Odd", "Malformed", "Unread"}) {
        EXPECT_THROW(band.Play(name), std::invalid_argument) << name;
        EXPECT_TRUE(band.IsIdle()) << name;
    }
    // The channels are handed out in turn, going from 4 back to 0. With none left the answer is
    // -1, without a throw or a report.
    for (const int expected : {1, 2, 3, 4, 0, -1}) EXPECT_EQ(band.Play(), expected);
    EXPECT_EQ(band.reports, 0);
}

TEST(Sequences, NothingStallsOne) {
    struct Case {
        const char* what;
        std::string table;
        rig::Duration over;
        const char* logged;
    };
    // A row that gets no channel counts as ended: if the short sound waited for the 3 s music, the
    // fourth case would report at 4 s, not by 3.1 s. An unknown effect in a later group is logged
    // and ends the sequence.
    const Case cases[] = {
        {"no rows", SequenceBlock("X", {}), 0s, "Sequence Manager loaded"},
        {"no rows, and its own follower", "<\nNAME,X\n>", 0s, "never end"},
        {"a report during the request", SequenceBlock("X", {"SKY_SFX,EAGER,0,BGM", THEN_SHORT}), 1.1s,
         "SFX channel: 0 has started"},
        {"no channel", SequenceBlock("X", {LONG, LONG, LONG, LONG, LONG, LONG, THEN_SHORT}), 3.1s,
         "SFX channel: 0 has started"},
        {"an unknown follower", SequenceBlock("X", {SHORT}, "Y"), 1.1s, "no sequence named Y"},
        {"an unknown effect", SequenceBlock("X", {LONG, SHORT, "SKY_SFX,WOBBLE,1,BGM"}), 1.1s,
         "no effect named WOBBLE"},
        {"a missing clip",
         SequenceBlock("X", {SHORT}, "Y") + SequenceBlock("Y", {LONG, "SNOW_SFX,PLAY_NORMAL,0,BGM"}), 1.1s,
         "SNOW_SFX has no clip"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Band band(test.table);
        band.Play();
        band.Run(test.over);
        EXPECT_EQ(band.reports, 1);
        EXPECT_TRUE(band.sequences.Channels().IsIdle());
        EXPECT_EQ(band.Logged(test.logged), 1);
        band.Run(2s);
        // With the missing clip, the 3 s music of the same group may not be left playing: begun at
        // 1 s, it would still sound at 3.1 s.
        EXPECT_TRUE(band.IsIdle());
    }
}

TEST(Sequences, ALoopThatGetsNoChannelTriesOnceAFrame) {
    Band band(SequenceBlock("X", {SHORT}, "X"));
    for (int i = 0; i < 5; ++i) band.PlayLooseSound();
    band.Play();
    band.RunFrames(3);
    // A round without a channel is over at once, so the next one has to wait for another frame or
    // the loop would never return.
    EXPECT_EQ(band.Logged("PLAY SEQ"), 3);
}

TEST(Sequences, ASoundCutByASceneChangeHasEndedAndItsChannelIsLeftAlone) {
    Band band(SequenceBlock("X", {SHORT}));
    const int stopped = band.Play();
    band.Play();
    Scenes().activeSceneChanged.Raise();
    for (int i = 0; i < 5; ++i) band.PlayLooseSound();

    band.sequences.pauseSequence(stopped);
    band.sequences.stopSequence(stopped);
    band.Step();
    // The loose sounds now occupy the channels that the sequences had used. Pausing and stopping
    // the old sequence must not reach them, and only the other sequence reports.
    EXPECT_THAT(band.Playing(), Pair(0, 5));
    EXPECT_EQ(band.reports, 1);
    band.Run(1.1s);
    EXPECT_TRUE(band.IsIdle());
}

TEST(Sequences, AFinishCallbackMayStopItsChannelAndTakeItAgain) {
    Band band(SequenceBlock("X", {LONG}) + SequenceBlock("First", {SHORT}));
    band.sequences.playSequence("First", -1, [&] {
        band.sequences.stopSequence(0);
        EXPECT_EQ(band.Play(), 0);
    });
    for (int i = 0; i < 4; ++i) band.Play();
    band.Run(1.5s);
    // The callback frees channel 0 and takes it again. If the end of the first sequence released
    // it once more afterwards, a channel would be free here.
    EXPECT_EQ(band.sequences.Channels().FreeCount(), 0);
    band.Run(3s);
    EXPECT_EQ(band.reports, 5);
    EXPECT_TRUE(band.IsIdle());
}

}  // namespace
}  // namespace audio
