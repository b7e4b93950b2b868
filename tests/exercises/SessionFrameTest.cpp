/*
 * Checks the parts that run alongside an exercise frame by frame: the periodic tick, the beat that
 * slows as ratios rise, the sequences an exercise has started, and the tracker that completes and
 * stores its record. Time passes only through stage.Run, so a test decides exactly how far sounds
 * and uploads get. The Tracker tests follow one order, which is StartExerciseEvent, then as a rule
 * CompleteSession, then EndExerciseEvent. They read the result either from the record itself or
 * back from the database on disk.
 */
#include <vector>

#include <gtest/gtest.h>

#include "account/store/SaveLoadManager.h"
#include "exercises/listen/AdaptiveBeat.h"
#include "exercises/session/ExerciseTracker.h"
#include "exercises/session/RatioTrend.h"
#include "exercises/session/Tick.h"
#include "exercises/session/TrackedSequences.h"
#include "support/Account.h"
#include "support/Audio.h"
#include "support/Headset.h"

namespace exercises {
namespace {

using namespace support;

TEST(Tick, FallsDueAtMostOnceAFrameAndCarriesTheRest) {
    struct Case {
        float period;
        std::vector<float> frames;
        std::vector<bool> due;
    };
    // In the second case the frame of 2.5 falls due once and carries 1.5. The next frame makes
    // that 1.625, due again with 0.625 left, so a long frame is caught up over several frames and
    // not in one. The fractions are exact in binary, which lets a sum hit the period precisely.
    const Case cases[] = {
        {1, {0.5f, 0.5f, 0.75f, 0.5f, 0.75f}, {false, true, false, true, true}},
        {1, {2.5f, 0.125f, 0.125f, 0.25f}, {true, true, false, true}},
        {10, {9, 2, 8, 1}, {false, true, false, true}},
    };
    for (const Case& each : cases) {
        Tick tick(each.period);
        std::vector<bool> due;
        for (const float frame : each.frames) due.push_back(tick.Advance(frame));
        EXPECT_EQ(due, each.due);
    }
}

TEST(Tick, APauseNeitherAddsAStepNorShiftsTheNext) {
    Stage stage;
    bool runs = true;
    int steps = 0;
    stage.Add<Component>().Start(RunEvery(
        1, [&] { return runs; }, [&] { ++steps; }));
    // Two steps fall due and 0.7 s are carried. The 30 s of pause must leave that remainder
    // untouched: 0.2 s more makes 0.9, still short, and the next 0.2 s brings the third step.
    stage.Run(2.7s);
    runs = false;
    stage.Run(30s);
    runs = true;
    stage.Run(0.2s);
    EXPECT_EQ(steps, 2);
    stage.Run(0.2s);
    EXPECT_EQ(steps, 3);
}

TEST(AdaptiveBeat, SlowsAtEachRiseOfOverATenthUntilSixHertz) {
    // Each mean is compared with that of the period just before. From 0.50 to 0.56 is a rise of 12
    // percent and slows the beat, while 0.56 to 0.60 is about 7 percent and only brings the burst.
    // The first period has nothing to compare with, so it changes nothing. A rise from 0 counts,
    // and at 6 Hz even a tripled mean slows nothing more.
    const struct {
        float meanRatio;
        bool slows;
        const char* next;
    } periods[] = {
        {0.50f, false, "BinauralBeats_14Hz_10Sec"},       {0.56f, true, "BinauralBeats_12Hz_10Sec"},
        {0.60f, false, "BinauralBeats_12Hz_10Sec_Burst"}, {0.70f, true, "BinauralBeats_10Hz_10Sec"},
        {0, false, "BinauralBeats_10Hz_10Sec_Burst"},     {0, false, "BinauralBeats_10Hz_10Sec_Burst"},
        {0.20f, true, "BinauralBeats_8Hz_10Sec"},         {0.30f, true, "BinauralBeats_6Hz_10Sec"},
        {0.90f, false, "BinauralBeats_6Hz_10Sec_Burst"},
    };
    AdaptiveBeat beat;
    EXPECT_EQ(beat.SequenceName(), "BinauralBeats_14Hz_10Sec");
    for (const auto& period : periods) {
        EXPECT_EQ(beat.Advance(period.meanRatio), period.slows) << period.next;
        EXPECT_EQ(beat.SequenceName(), period.next);
    }
}

TEST(AdaptiveBeat, APeriodWithoutRatiosHasTheMeanZero) {
    // An empty period must not divide by its count of zero.
    EXPECT_EQ(MeanRatio({}), 0);
    EXPECT_EQ(MeanRatio(std::vector{0.25f, 0.75f}), 0.5f);
}

TEST(TrackedSequences, LeaveAChannelAloneThatHasPassedToSomeoneElse) {
    Stage stage;
    const AudioManagers audio(stage, {.sequences = SequenceBlock("Short", {"BEACH_SFX,PLAY_NORMAL,0,BGM"}),
                                      .music = {{BGM::BEACH_SFX, 1}}});
    TrackedSequences tracked;
    tracked.PlayOnce("Short");
    stage.Run(2s);
    // The name has already been played once, so this call starts nothing and the audio stays idle.
    tracked.PlayOnce("Short");
    ASSERT_TRUE(audio.IsIdle());

    while (audio.sequences.Channels().FreeCount() > 0) audio.sequences.playSequence("Short");
    tracked.Pause();
    tracked.Stop();
    EXPECT_EQ(audio.sequences.Channels().FreeCount(), 0);
    // Had Pause reached one of those sounds, it would not have run out by now and the audio would
    // not be idle.
    stage.Run(2s);
    EXPECT_TRUE(audio.IsIdle());
}

TEST(TrackedSequences, ASequenceThatCannotStartIsTriedOnce) {
    Stage stage;
    const AudioManagers audio(stage, {});
    TrackedSequences tracked;
    EXPECT_ANY_THROW(tracked.PlayOnce("Missing"));
    // The name is marked as played even though its start failed, so a caller that asks again in
    // each frame meets the error only once.
    EXPECT_NO_THROW(tracked.PlayOnce("Missing"));
}

struct Tracker : testing::Test {
    // The members below are initialised before this body runs, so the profile and the headset link
    // already exist at sign-in.
    Tracker() { SignIn(stage); }

    void SetHeadset(bool isReady) {
        // Doing nothing when the state already fits lets sessions follow one another without a
        // needless reconnection.
        if (isReady == link.IsLinkReady()) return;
        isReady ? ConnectHeadset(stage) : link.DisconnectKV();
        stage.Run(1s);
    }

    std::shared_ptr<ClassicExerciseRecord> End() {
        auto record = ClassicRecord(1);
        tracker.CompleteSession();
        tracker.EndExerciseEvent(record);
        return record;
    }

    /// What the database on disk holds.
    static std::vector<UploadStatus> Stored() {
        // Loading replaces what is held in memory, so the statuses below come from the file and
        // not from the records the tracker still holds.
        EXPECT_TRUE(SaveLoadManager::Load());
        std::vector<UploadStatus> statuses;
        for (const auto& record : SaveLoadManager::GetPlayerData()->exerciseRecord) {
            statuses.push_back(record->uploadStatus);
        }
        return statuses;
    }

    // This has to stay the first member, since the ones below are created on it in the order of
    // declaration.
    Stage stage{AccountOptions()};
    Profile& profile = AddProfile(stage);
    BKV_Manager& link = AddHeadsetLink(stage);
    ExerciseTracker& tracker = stage.Add<ExerciseTracker>();
};

TEST_F(Tracker, RecordsAHeadbandThatWasReadyAtEitherEnd) {
    // The sessions share one tracker, so the last one, without a headband at either end, also
    // proves that nothing is left over from the two before.
    const std::pair<bool, bool> sessions[] = {{false, true}, {true, false}, {false, false}};
    for (const auto& [atStart, atEnd] : sessions) {
        SCOPED_TRACE(testing::Message() << atStart << atEnd);
        SetHeadset(atStart);
        tracker.StartExerciseEvent("Listen", "Listen1_Title", 1);
        SetHeadset(atEnd);
        const auto record = End();
        const bool had = atStart || atEnd;
        EXPECT_EQ(record->isWithKelvirune, had);
        EXPECT_EQ(record->kelviruneVersion, had ? "KELVIRUNE2" : "NO_KELVIRUNE");
        EXPECT_EQ(record->kelviruneMCUID.empty(), !had);
    }
}

TEST_F(Tracker, AHeadbandThatComesDuringTheSessionAndGoesInTheLastSurveyIsStillRecorded) {
    tracker.StartExerciseEvent("Listen", "Listen1_Title", 1);
    SetHeadset(true);
    // The id is read while the link is up, because the record is completed only after the headband
    // has gone.
    const std::string id = link.GetConnectedKVMCUID();
    ASSERT_FALSE(id.empty());
    tracker.CompleteSession();
    // The last survey lies between CompleteSession and EndExerciseEvent, so the headband leaves in
    // exactly that gap.
    SetHeadset(false);
    const auto record = ClassicRecord(1);
    tracker.EndExerciseEvent(record);
    EXPECT_TRUE(record->isWithKelvirune);
    EXPECT_EQ(record->kelviruneVersion, "KELVIRUNE2");
    EXPECT_EQ(record->kelviruneMCUID, id);
}

TEST_F(Tracker, StampsUploadsAndStoresTheRecord) {
    using namespace std::chrono;
    // The start lies a minute before midnight UTC, and the 65 seconds carry the end into the next
    // day. The offset of 8 hours must not show in the stamps, and the 100 ms are dropped.
    stage.device.clock.SetUtcNow(sys_days(year(2026) / 3 / 4) + 23h + 59min + 100ms);
    stage.device.clock.SetUtcOffset(8h);
    tracker.StartExerciseEvent("Listen", "Listen5_Title", 5);
    stage.Run(65s);
    const auto record = End();
    EXPECT_EQ(record->startTime, "2026-03-04T23:59:00Z");
    EXPECT_EQ(record->endTime, "2026-03-05T00:00:05Z");
    EXPECT_EQ(std::tie(record->method, record->mode, record->exerciseNumber),
              std::tuple("Listen", "Listen5_Title", 5));

    // The upload needs frames to finish, and its new status must reach the disk as well as the
    // record.
    stage.Run(2s);
    EXPECT_EQ(Stored(), std::vector{UploadStatus::Uploaded});
}

TEST_F(Tracker, TheRecordIsOnDiskBeforeItsUploadEnds) {
    tracker.StartExerciseEvent("Listen", "Listen1_Title", 1);
    End();
    // No frame has run since End, so the record was written before the upload could answer.
    EXPECT_EQ(Stored(), std::vector{UploadStatus::Pending});
}

TEST_F(Tracker, ALaterRecordTakesOverAndLeavesTheEarlierOnePending) {
    tracker.StartExerciseEvent("Listen", "Listen1_Title", 1);
    End();
    // The first upload has had no frame yet when the second session ends, so only the later one is
    // carried through; the earlier record stays stored as pending.
    tracker.StartExerciseEvent("BrainTracker", "", 0);
    tracker.EndExerciseEvent(BrainTrackerRecord(2));
    stage.Run(2s);
    EXPECT_EQ(Stored(), (std::vector{UploadStatus::Pending, UploadStatus::Uploaded}));
}

}  // namespace
}  // namespace exercises
