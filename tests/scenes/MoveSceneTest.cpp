/*
 * Plays whole sessions of the Move exercise by touch, with time advanced by the stage. One fixture
 * loads the scene, picks an animal, starts the exercise and counts the successes and failures its
 * circle reports. The fish fixture goes round the circle quarter by quarter, the dandelion fixture
 * holds a finger down, and the remaining tests follow the session clock, the headset and the
 * adaptive mode. The flags for headset and mode are read while the scene opens, so a test sets
 * them before that.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/scene/SceneDirector.h"
#include "engine/world/Camera.h"
#include "exercises/mood/MoodSurvey.h"
#include "exercises/move/Exercise_Move_Animal.h"
#include "exercises/move/Exercise_Move_CircularMovingObj.h"
#include "exercises/move/Exercise_Move_Manager.h"
#include "exercises/move/Exercise_Move_MovePlayer.h"
#include "exercises/move/ScreenPoints.h"
#include "exercises/session/ExerciseMenu.h"
#include "exercises/session/ExerciseTracker.h"
#include "exercises/session/InstructionManager.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/saveddata/LocalDataSystem.h"
#include "foundation/startup/ApplicationManager.h"
#include "headset/pairing/KelviruneConnectionManager.h"
#include "scenes/move/MoveScene.h"
#include "scenes/start/Localisation.h"
#include "support/Audio.h"
#include "support/Headset.h"
#include "support/World.h"

namespace scenes {
namespace {

using namespace exercises;
using namespace std::chrono_literals;
using SceneState = StagedExercise::SCENESTATE;
using PlayerState = SessionPlayer::State;

/// A Move session of three minutes in the chosen scene, its opening script skipped, with a hand that knows
/// where the circle is and counts what the circle reports.
class MoveSession : public testing::Test, public support::Stage {
protected:
    // The order matters: the handlers and the headset link exist before the scene loads, and
    // animal, mode and duration are chosen before the state changes to EXERCISE. The player and
    // its circle are fetched last, and only then are the counters attached, so they count nothing
    // from before.
    void Open(ANIMAL animal) {
        Add<TextHandler>(SetUpLocalisation);
        Add<ApplicationManager>();
        Add<ExerciseTracker>();
        support::AddHeadsetLink(*this);
        Add<LocalDataSystem>([](auto& data) { data.password = "secret"; });
        Scenes().KeepAcrossScenes(Add<KelviruneConnectionManager>().Owner());
        if (connectsHeadset) support::ConnectHeadset(*this);
        Scenes().Register("MoveScene", BuildMoveScene);
        Scenes().Register("MainMenuScene", [](Object&) {});
        Scenes().Load("MoveScene");
        Run(1s);
        move = Exercise_Move_Manager::instance;
        move->SelectAnimal(static_cast<int>(animal));
        Run(1s);
        // The mode is toggled, not set, so this relies on the session starting out non-adaptive.
        if (isAdaptive) move->ToggleMode();
        move->SetDuration();
        move->ChangeSceneState(SceneState::EXERCISE);
        Run(0.5s);
        player = move->movePlayer;
        circle = player->circularMovingObj;
        circle->OnCircleSuccess.Add(*move, [this] { ++successes; });
        circle->OnCircleFail.Add(*move, [this] { ++failures; });
    }

    void SkipOpening() {
        InstructionManager::instance->Skip();
        // Skipping doesn't end the script at once; three seconds cover its closing. These seconds
        // also belong to the time a test has used up.
        Run(3s);
        ASSERT_TRUE(player->IsDuringSession());
    }

    // Touches are given in canvas units while the circle lives in world units, so the point goes
    // through the camera's screen position.
    Vec2 CanvasPointOf(Vec2 world) const { return ScreenToCanvas(Camera::Main()->WorldToScreen(world)); }
    /// At this many world units from the circle's centre, counter-clockwise from the right.
    Vec2 RoundTheCircle(float degrees, float radius = 1) const {
        // An angle of 90 degrees becomes pi / 2, which gives the point straight above the centre.
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        return CanvasPointOf(circle->Centre() + radius * Vec2(std::cos(radians), std::sin(radians)));
    }

    using support::Stage::Run;

    /// Frame by frame, for at most three seconds.
    void RunUntil(const std::function<bool()>& isDone) {
        // At 45 frames a second this is 135 steps. Running out of them is no failure in itself, so
        // the expectations after the call must catch it.
        for (int frame = 0; frame < 3 * 45 && !isDone(); ++frame) Step();
    }

    // The feedback sounds get a length of half a second each.
    support::AudioManagers audio{*this,
                                 {.sounds = {{SFX::AUDIO_FEEDBACK_BREATHEIN_SFX5, 0.5},
                                             {SFX::AUDIO_FEEDBACK_BREATHEOUT_SFX6, 0.5},
                                             {SFX::AUDIO_FEEDBACK_SFX3, 0.5},
                                             {SFX::AUDIO_FEEDBACK_SFX4, 0.5}}}};
    Ref<Exercise_Move_Manager> move;
    Ref<Exercise_Move_MovePlayer> player;
    Ref<Exercise_Move_CircularMovingObj> circle;
    bool connectsHeadset = false;
    bool isAdaptive = false;
    int successes = 0;
    int failures = 0;
};

/// The fish at 4 s a turn, 4 sectors and an allowance of 1: after each accepted quarter the circle looks
/// again a second later, and gives the finger another second to reach the next.
class Fish : public MoveSession {
protected:
    Fish() {
        Open(ANIMAL::FISH);
        SkipOpening();
        // The finger starts at 45 degrees and later stops are 90 degrees apart: 135, 225, 315, and
        // 405, which is the starting point again.
        Press(RoundTheCircle(45));
        // The first look finds no direction yet, and the next comes two seconds on.
        Run(2.1s);
    }

    /// Goes a quarter on, anticlockwise, and lets `seconds` pass.
    void Quarter(int quarter, std::chrono::duration<double> seconds = 1.2s) {
        // The angle is counted from the start of the test, not from the last stop. Quarter(4)
        // after a full loop therefore leaves the finger where it is, and Quarter(0) is the spot of
        // the first press. The usual 1.2 seconds outlast the one-second wait before the next look
        // but not the second after it.
        Rig::Move(RoundTheCircle(45 + 90.0f * static_cast<float>(quarter)));
        Run(seconds);
    }

    void MakeALoop() {
        for (int quarter = 1; quarter <= 4; ++quarter) Quarter(quarter);
    }
};

TEST_F(Fish, FourAcceptedQuartersMakeALoopAndOnlyTheFirstLoopSucceeds) {
    EXPECT_TRUE(circle->IsFingerOn());
    Quarter(1);
    EXPECT_TRUE(circle->IsCorrectAction());
    EXPECT_EQ(circle->SpinDir(), 1);
    Quarter(2);
    Quarter(3);
    // Three quarters are not yet a loop; the count changes only with the fourth.
    EXPECT_EQ(circle->LoopsMade(), 0);
    Quarter(4);
    EXPECT_EQ(circle->LoopsMade(), 1);
    EXPECT_EQ(successes, 1);
    for (int quarter = 5; quarter <= 8; ++quarter) Quarter(quarter);
    EXPECT_EQ(circle->LoopsMade(), 2);
    // The second loop raises the loop count but reports no further success.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(Fish, AFingerTwoQuartersOnFailsAndKeepsTheLoopCount) {
    MakeALoop();
    // The finger rests at 405 degrees after the loop. 45 + 540 = 585 puts it 180 degrees further,
    // on the opposite side, skipping a quarter.
    Rig::Move(RoundTheCircle(45 + 90 * 6));
    RunUntil([&] { return failures > 0; });
    EXPECT_FALSE(circle->IsCorrectAction());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(circle->LoopsMade(), 1);
}

TEST_F(Fish, AFingerThatStaysInItsQuarterForTheWholeWindowFails) {
    MakeALoop();
    // The same position is sent again, so the finger stays put for longer than the two seconds it
    // has to move on.
    Quarter(4, 2.2s);
    EXPECT_FALSE(circle->IsCorrectAction());
    EXPECT_EQ(failures, 1);
}

TEST_F(Fish, AFingerThatComesLateInTheWindowIsStillAccepted) {
    // 1.8 seconds in the starting quarter use up most of the two-second window before the finger
    // moves.
    Quarter(0, 1.8s);
    Quarter(1);
    EXPECT_TRUE(circle->IsCorrectAction());
    EXPECT_EQ(failures, 0);
}

TEST_F(Fish, LeavingTheCircleOrLiftingTheFingerWithLoopsMadeFailsOnce) {
    MakeALoop();
    // The next quarter, but beyond the circle.
    Rig::Move(RoundTheCircle(135, 1.1f * circle->FishRadius()));
    RunUntil([&] { return !circle->IsFingerOn(); });
    // Leaving the circle clears the loops, unlike a wrong quarter, which keeps them.
    EXPECT_EQ(circle->LoopsMade(), 0);
    EXPECT_EQ(failures, 1);
    Release(RoundTheCircle(135, 1.1f * circle->FishRadius()));
    Run(0.5s);
    // Lifting the finger after it has already left must not be counted as a second failure.
    EXPECT_EQ(failures, 1);
}

TEST_F(Fish, LiftingTheFingerWhileTheNextQuarterIsAwaitedFailsOnce) {
    MakeALoop();
    // The loop's last quarter was accepted a second ago, and the finger has not gone on.
    Release(RoundTheCircle(45 + 90 * 4));
    Run(0.5s);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(circle->LoopsMade(), 0);
    EXPECT_FALSE(circle->IsFingerOn());
}

TEST_F(Fish, AFingerThatLiftsAndLandsAgainBetweenTwoFramesHasLetGo) {
    MakeALoop();
    // Raw device events are in pixels, so the canvas point is converted first.
    const Vec2 spot = engine::CanvasToPixels().Map(RoundTheCircle(45 + 90 * 4));
    // Both events wait in the queue for the same frame. Code that only compared the finger's state
    // from one frame to the next would see it down both times and miss the lift.
    device.events.Post(platform::TouchEvent{platform::TouchEvent::Phase::Ended, spot, 0});
    device.events.Post(platform::TouchEvent{platform::TouchEvent::Phase::Began, spot, 0});
    Run(0.1s);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(circle->LoopsMade(), 0);
    // The new touch is taken up at once, although the old one has just cost the loops.
    EXPECT_TRUE(circle->IsFingerOn());
}

TEST_F(Fish, AFingerThatLeavesTheWindowAndLiftsThereLeavesTheCircleReady) {
    MakeALoop();
    // A point with negative coordinates lies outside the canvas, and the finger is lifted there
    // too.
    Rig::Move({-50, -50});
    Release({-50, -50});
    RunUntil([&] { return !circle->IsFingerOn(); });
    // At least one failure is asked for, not exactly one; what matters here is that the next press
    // works.
    EXPECT_GE(failures, 1);
    EXPECT_EQ(circle->LoopsMade(), 0);
    Press(RoundTheCircle(45));
    Run(0.1s);
    EXPECT_TRUE(circle->IsFingerOn());
}

TEST_F(Fish, TheKoiFleesWhenTheLoopsAreLost) {
    // The list is indexed by the value of the ANIMAL enum, so its order has to match the enum's.
    const auto& koi = move->animalsListInspector.at(static_cast<std::size_t>(ANIMAL::FISH))
                          .animalObj->Get<Exercise_Move_Animal>();
    Run(30s);
    MakeALoop();
    EXPECT_EQ(koi.State(), Exercise_Move_Animal::ANIMALSTATE::FOLLOW);
    Release(RoundTheCircle(45));
    Run(0.1s);
    EXPECT_EQ(koi.State(), Exercise_Move_Animal::ANIMALSTATE::FLEE);
}

class Dandelion : public MoveSession {
protected:
    Dandelion() {
        Open(ANIMAL::DANDELION);
        SkipOpening();
    }
};

TEST_F(Dandelion, TheFirstSuccessComesAtOnceThenOneASecondWhileTheGrowthSlowsByATenth) {
    const Vec2 spot{0.5f, 2};
    Press(CanvasPointOf(spot));
    // The press itself brings the first success. One more after a second and two more in the
    // following two make four.
    EXPECT_EQ(successes, 1);
    EXPECT_THAT(circle->Centre(), support::IsNear(spot.x, spot.y));
    Run(1s);
    EXPECT_EQ(successes, 2);
    Run(2s);
    EXPECT_EQ(successes, 4);
    // Grown by 0.5, 0.45 and 0.405 in three seconds, from 0.7.
    EXPECT_NEAR(circle->Transform().Scale().x, 2.055f, 0.02f);

    Release(CanvasPointOf(spot));
    Run(0.1s);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(circle->circlePopOff->IsActiveSelf());
    // After the release the circle is no longer under the finger but at (10, 10).
    EXPECT_THAT(circle->Centre(), support::IsNear(10, 10));
}

TEST_F(Dandelion, APressOnTheMenuButtonStartsNothing) {
    Tap(*Scenes().Root().FindByName("OpenMenu"));
    Run(0.5s);
    // The button lies over the game, and its press must not reach the circle below.
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(player->exerciseMenu->MenuPanelMode());
}

TEST_F(Dandelion, ADoubleTapThatClosesTheMenuPlaysNothingWithItsSecondTap) {
    Tap(*Scenes().Root().FindByName("OpenMenu"));
    Run(1s);
    ASSERT_TRUE(player->exerciseMenu->MenuPanelMode());
    // On the menu's shade, which closes it, over the game.
    const Vec2 spot{60, 300};
    Tap(spot);
    // The first tap has closed the menu, so the second lands on a spot where only the game is left
    // to take it.
    HastyTap(spot);
    Run(0.5s);
    EXPECT_FALSE(player->exerciseMenu->MenuPanelMode());
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 0);
}

TEST_F(Dandelion, NeitherAPauseNorASecondFingerWedgesTheGame) {
    const Vec2 spot = CanvasPointOf({0, 1});
    Press(spot);
    player->Pause();
    Press(spot + Vec2(40, 0), 1);
    // The first finger lifts during the pause, while the second is still down. If the game lost
    // track of that lift, the circle would go on believing it was held.
    Release(spot, 0);
    Run(1s);
    player->Resume();
    Release(spot + Vec2(40, 0), 1);
    Run(0.5s);
    EXPECT_FALSE(circle->IsFingerOn());
    Press(spot);
    Run(0.1s);
    EXPECT_TRUE(circle->IsFingerOn());
}

TEST_F(MoveSession, AStopDuringTheOpeningScriptIsAnEarlyStopThatSwitchesTheStreamOff) {
    // The flag comes before Open, which connects the headset only if it finds it set.
    connectsHeadset = true;
    Open(ANIMAL::TURTLE);
    EXPECT_TRUE(device.headband.Status().isEegOn);
    player->Stop();
    Run(1s);
    EXPECT_FALSE(device.headband.Status().isEegOn);
    EXPECT_EQ(Scenes().ActiveScene(), "MainMenuScene");
}

TEST_F(MoveSession, ASessionEndsByItsClockOnlyAfterTheOpeningScript) {
    Open(ANIMAL::TURTLE);
    // These twenty seconds run during the opening script and must not be taken from the session's
    // 180.
    Run(20s);
    EXPECT_EQ(player->CurrentState(), PlayerState::PLAYING);
    SkipOpening();
    // With the three seconds of the skip this makes about 173, just short of the end; the next 15
    // pass it.
    Run(170s);
    EXPECT_EQ(player->CurrentState(), PlayerState::PLAYING);
    Run(15s);
    // The clock stands at 180 although more time has gone by, and the scene stays loaded to show
    // the mood survey.
    EXPECT_EQ(player->CurTime(), 180);
    EXPECT_EQ(Scenes().ActiveScene(), "MoveScene");
    EXPECT_TRUE(move->moodSurvey->Owner().IsActive());
}

TEST_F(MoveSession, LosingTheHeadbandInTheAdaptiveModeOnlyBlinksTheBannerAndThePeriodsGoOn) {
    connectsHeadset = isAdaptive = true;
    Open(ANIMAL::FISH);
    ASSERT_TRUE(move->IsAdaptive());
    SkipOpening();
    // Six periods in 180 seconds are 30 seconds each, so about 43 seconds contain one finished
    // period.
    Run(40s);
    EXPECT_EQ(player->PeriodicRatios().size(), 1);
    BKV_Manager::instance->DisconnectKV();
    // The periods must go on being counted without the headband, up to the session's end.
    Run(150s);
    // The sixth would end with the session.
    EXPECT_EQ(player->PeriodicRatios().size(), 5);
    EXPECT_TRUE(move->moodSurvey->Owner().IsActive());
}

TEST_F(MoveSession, ARiseAtTheSlowEndIsStillReportedAndLeavesThePace) {
    connectsHeadset = isAdaptive = true;
    Open(ANIMAL::FISH);
    SkipOpening();
    // The stand-in's ratio swells in the fifth period.
    Run(155s);
    const std::vector<float>& ratios = player->PeriodicRatios();
    ASSERT_EQ(ratios.size(), 5);
    // Checks the condition the test depends on: the last ratio is more than a tenth above the one
    // before, for instance over 0.55 after 0.5.
    ASSERT_GT(ratios[4], 1.1f * ratios[3]);
    // Puts the pace at its slow end by hand, so that a further slowing would show as a value above
    // 8.
    circle->minSecondsPerRev = 8;
    EXPECT_TRUE(player->CompareRatios());
    Run(1s);
    EXPECT_EQ(circle->minSecondsPerRev, 8);
}

}  // namespace
}  // namespace scenes
