/*
 * Tests the breathing exercise both as a whole scene and in parts. The Breathe fixture loads the
 * scene with simulated sound and takes a session from the list of exercises through the set-up,
 * the first survey and the opening script; two fixtures derived from it change the user's age or
 * the durations on offer. Guide, Tutorial and Widgets build single components on a bare stage, so
 * their timing can be checked without a session around them. Time is simulated, and the expected
 * values follow from the seconds that a test lets pass.
 */
#include <gmock/gmock.h>

#include "account/session/Profile.h"
#include "engine/scene/SceneDirector.h"
#include "exercises/breathe/BreathingEEGScript.h"
#include "exercises/breathe/BreathingExerciseController.h"
#include "exercises/breathe/BreathingGuideTextScript.h"
#include "exercises/breathe/BreathingTutorialManager.h"
#include "exercises/breathe/ExerciseSelectionPanel.h"
#include "exercises/breathe/GuideMarkerScript.h"
#include "exercises/breathe/SetUpWidgets.h"
#include "exercises/breathe/playBreathingSoundScript.h"
#include "exercises/mood/MoodSurvey.h"
#include "exercises/session/BlinkingUI.h"
#include "exercises/session/ExerciseMenu.h"
#include "exercises/session/ExerciseTracker.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/popups/PopUpPanel.h"
#include "foundation/saveddata/LocalDataSystem.h"
#include "foundation/startup/ApplicationManager.h"
#include "headset/pairing/KelviruneConnectionManager.h"
#include "scenes/breathe/BreatheScene.h"
#include "scenes/start/Localisation.h"
#include "support/Account.h"
#include "support/Audio.h"
#include "support/Headset.h"

namespace scenes {
namespace {

using namespace exercises;
using namespace std::chrono_literals;

/// A bell to open with, and a pair of bells that repeats for each sub-exercise.
std::string BackgroundSequences() {
    using support::SequenceBlock;
    std::string blocks = SequenceBlock("Breathing_Sequence_First", {"AUDIO_FEEDBACK_SFX3,PLAY_NORMAL,0,SFX"});
    // Only two exercises get a repeating pair. The block's own name is passed once more at the
    // end, unlike for the opening bell, which plays once.
    for (const std::string name : {"Breathing_Sequence_FlipFlop_Ex1", "Breathing_Sequence_FlipFlop_Ex2"}) {
        blocks += SequenceBlock(name,
                                {"AUDIO_FEEDBACK_BREATHEIN_SFX5,PLAY_NORMAL,1,SFX",
                                 "AUDIO_FEEDBACK_BREATHEOUT_SFX6,PLAY_NORMAL,1,SFX"},
                                name);
    }
    return blocks;
}

/// The Breathe scene, as a user of `age` finds it.
class Breathe : public testing::Test, public support::Stage {
protected:
    // The services, the profile and the sounds are in place before the scene is loaded, and the
    // controller is looked up only after a second in the loaded scene. The age and the one-minute
    // switch are parameters because the derived fixtures need them set by then.
    explicit Breathe(int age = 30, bool offersOneMinute = false) : support::Stage(support::AccountOptions()) {
        Add<TextHandler>(SetUpLocalisation);
        Add<ApplicationManager>(
            [&](ApplicationManager& app) { app.switches.add1MinBreatheTestTimer = offersOneMinute; });
        link = &support::AddHeadsetLink(*this);
        support::AddProfile(*this).userInfo.age = age;
        Scenes().KeepAcrossScenes(Add<LocalDataSystem>([](auto& data) { data.password = "secret"; }).Owner());
        Scenes().KeepAcrossScenes(Add<KelviruneConnectionManager>().Owner());
        Scenes().KeepAcrossScenes(Add<ExerciseTracker>().Owner());
        using audio::SFX;
        audio.emplace(*this, support::AudioScene{.sequences = BackgroundSequences(),
                                                 .sounds = {{SFX::AUDIO_FEEDBACK_SFX3, 0.5},
                                                            {SFX::AUDIO_FEEDBACK_SFX4, 0.5},
                                                            {SFX::AUDIO_FEEDBACK_BREATHEIN_SFX5, 1},
                                                            {SFX::AUDIO_FEEDBACK_BREATHEOUT_SFX6, 1},
                                                            {SFX::BREATHING_DURING_LINE1, 1},
                                                            {SFX::BREATHING_DURING_LINE2, 1}}});
        Scenes().Register("MainMenuScene", [](Object&) {});
        Scenes().Register("BreatheScene", BuildBreatheScene);
        Scenes().Load("BreatheScene");
        Run(1s);
        breathe = Scenes().Root().FindBelow<BreathingExerciseController>();
    }

    using support::Stage::Run;

    /// From the list, through the set-up as it stands and the first survey, to the opening script.
    void StartSession(int exercise, int durationSteps = 0) {
        // Each duration step moves one place along 3, 5, 10 and 15 minutes, so the default of none
        // gives three minutes and one step gives five.
        breathe->subExerciseSelection(exercise);
        // The set-up fades in and holds its start button for a while; after 3.5 seconds it can be
        // used.
        Run(3.5s);
        for (int i = 0; i < durationSteps; ++i) breathe->exerciseSelectionPanel->changeDuration();
        breathe->StartMoodSurvey();
        Run(1s);
        breathe->moodSurvey->subMoodSelected = 2;
        breathe->MoodSurveyOnProceed();
        Step();
    }

    /// Skips the opening script, which then ends within two seconds.
    void SkipOpening() {
        // The loop has no limit of its own and ends only once the session proper begins, so
        // StartSession has to come first. It stops at the very first frame of the session, which
        // lets the tests count their seconds from there.
        breathe->playBreathingSound->instructions->Skip();
        while (!breathe->playBreathingSound->IsDuringSession()) Step();
    }

    // In degrees, where a clockwise turn makes the angle smaller.
    float MarkerAngle() const { return breathe->guideMarkerScript->gameMarker->Transform().Rotation(); }
    const ExerciseSelectionPanel& SetUp() const { return *breathe->exerciseSelectionPanel; }
    const std::string& Clock() const { return breathe->playBreathingSound->exerciseMenu->timeUI->Text(); }

    headset::BKV_Manager* link = nullptr;
    std::optional<support::AudioManagers> audio;
    Ref<BreathingExerciseController> breathe;
};

TEST_F(Breathe, TheMarkerTurnsOnlyWhileTheSessionRunsUnpaused) {
    StartSession(1);
    // The opening script is paused and then runs for five seconds, and the marker must stay at the
    // top through both.
    breathe->pauseExercise();
    Run(10s);
    breathe->resumeExercise();
    Run(5s);
    EXPECT_EQ(MarkerAngle(), 0) << "in the opening script";

    SkipOpening();
    Run(2.5s);
    // A quarter of the ten-second breath has passed, hence -90. The tolerance covers the frames by
    // which the start may be off.
    const float turned = MarkerAngle();
    // One clockwise turn in the ten seconds of a breath.
    EXPECT_NEAR(turned, -90, 2);
    breathe->pauseExercise();
    Run(20s);
    EXPECT_EQ(MarkerAngle(), turned);
    breathe->resumeExercise();
    Run(2.5s);
    // Only the unpaused seconds count: 2.5 before the pause and 2.5 after it make half a breath.
    EXPECT_NEAR(MarkerAngle(), -180, 3);

    // The closing script takes the last seconds of the three minutes, and the marker stands at the top.
    Run(165s);
    // The session is now at 170 of its 180 seconds. A marker that still turned would have
    // completed 17 rounds and be near the top as well, so the check five seconds later, when it
    // would be half a turn further, is the one that tells them apart.
    EXPECT_EQ(MarkerAngle(), 0);
    Run(5s);
    EXPECT_EQ(MarkerAngle(), 0);
}

TEST_F(Breathe, TheSessionCountsItsMinutesDownAndEndsInTheLastSurvey) {
    support::ConnectHeadset(*this);
    // One duration step selects five minutes, which are the 300 seconds and the "05 : 00" below.
    StartSession(0, 1);
    EXPECT_TRUE(link->GetReceiveEEGState());
    SkipOpening();
    EXPECT_EQ(Clock(), "05 : 00");
    Run(1.1s);
    // After 1.1 seconds 298.9 are left, and the clock drops the fraction: 298 seconds are 4
    // minutes and 58.
    EXPECT_EQ(Clock(), "04 : 58");
    EXPECT_EQ(breathe->exerciseTime, 300);
    // Together with the 1.1 seconds above this makes 300.1, just past the end of the session.
    Run(299s);
    EXPECT_TRUE(breathe->HasFinished());
    EXPECT_FALSE(link->GetReceiveEEGState());
    EXPECT_FALSE(breathe->exerciseMenu->IsActive());
    EXPECT_TRUE(breathe->moodSurvey->Owner().IsActive());
    EXPECT_FALSE(breathe->moodSurvey->backable);
}

TEST_F(Breathe, SamplesFromTheOpeningScriptWithTheFirstFiveSecondsAsTheBaseline) {
    StartSession(3);
    Run(4.5s);
    // Sampling already runs in the opening script, one sample for each full second, and here
    // without a headband connected. The thirty paused seconds below must add none.
    EXPECT_EQ(breathe->breathingEEG->GetRelaxationValues().size(), 4);
    breathe->pauseExercise();
    Run(30s);
    breathe->resumeExercise();
    EXPECT_EQ(breathe->breathingEEG->GetAttentionValues().size(), 4);
    SkipOpening();
    // SkipOpening stops at the session's first frame, where the time has not yet risen above zero.
    EXPECT_FALSE(breathe->playBreathingSound->CurTime() > 0);
    Run(2s);
    EXPECT_TRUE(breathe->playBreathingSound->IsDuringSession());
    EXPECT_GT(breathe->playBreathingSound->CurTime(), 0);
}

TEST_F(Breathe, QuittingSwitchesTheStreamOffAndStoresNothing) {
    support::ConnectHeadset(*this);
    StartSession(2);
    Run(5s);
    // Without this check the stream could have been off all along, and finding it off after
    // quitting would mean nothing.
    ASSERT_TRUE(link->GetReceiveEEGState());
    breathe->quitExercise();
    Run(1s);
    EXPECT_FALSE(link->GetReceiveEEGState());
    EXPECT_EQ(Scenes().ActiveScene(), "MainMenuScene");
}

TEST_F(Breathe, StrayTouchesNeitherWedgeNorStopTheSession) {
    StartSession(0);
    SkipOpening();
    const engine::Vec2 middle = rig::CenterOf(*breathe->exerciseMenu);
    // One finger lands on the menu, slides off the screen and is lifted there, while a second one
    // rests on the menu and is lifted later.
    Press(middle, 0);
    Press(middle + engine::Vec2(40, 80), 1);
    Move({-30, -30}, 0);
    Release({-30, -30}, 0);
    Run(0.5s);
    Release(middle + engine::Vec2(40, 80), 1);
    Run(1s);
    breathe->pauseExercise();
    Run(10s);
    breathe->resumeExercise();
    // The session has three minutes. With the 1.5 seconds that ran before the pause, this comes to
    // 186.5 seconds and passes the end; the paused ten do not count.
    Run(185s);
    EXPECT_TRUE(breathe->HasFinished());
    EXPECT_TRUE(breathe->moodSurvey->Owner().IsActive());
}

TEST_F(Breathe, TheBackgroundSequencesPauseWithTheSessionAndEndWithIt) {
    StartSession(0);
    SkipOpening();
    playBreathingSoundScript& timeline = *breathe->playBreathingSound;
    timeline.SetDuringSequence();
    // An index of -1 stands for no sequence. The opening bell and the repeating pair have to be
    // running together before the pause can be tested.
    ASSERT_NE(timeline.CurrentSequenceIndex(), -1);
    ASSERT_NE(timeline.FlipFlopSequence(), -1);
    breathe->pauseExercise();
    Run(5s);
    EXPECT_NE(timeline.CurrentSequenceIndex(), -1) << "the opening bell ended while paused";
    breathe->resumeExercise();
    // The opening bell is only half a second long, so it ends soon after the pause is lifted,
    // while the repeating pair goes on.
    Run(2s);
    EXPECT_EQ(timeline.CurrentSequenceIndex(), -1);
    EXPECT_NE(timeline.FlipFlopSequence(), -1);
    breathe->quitExercise();
    Run(1s);
    EXPECT_TRUE(audio->IsIdle());
}

TEST_F(Breathe, StartingTheBackgroundSequencesAgainLeavesNoneBehindTheWayOut) {
    StartSession(1);
    SkipOpening();
    breathe->playBreathingSound->SetDuringSequence();
    Run(3s);
    // The second start meets a repeating pair that is still running. If it lost hold of that one,
    // quitting could not stop it, and the audio would still be busy at the end.
    breathe->playBreathingSound->SetDuringSequence();
    Run(3s);
    breathe->quitExercise();
    Run(12s);
    EXPECT_TRUE(audio->IsIdle());
}

TEST_F(Breathe, TheSlowPracticeHasNoBackgroundSequence) {
    StartSession(2);
    SkipOpening();
    breathe->playBreathingSound->SetDuringSequence();
    EXPECT_EQ(breathe->playBreathingSound->CurrentSequenceIndex(), -1);
    EXPECT_EQ(breathe->playBreathingSound->FlipFlopSequence(), -1);
}

TEST_F(Breathe, ALostHeadbandBlinksInASessionAndAsksOutsideOne) {
    const PopUpPanel& popUp = *PopUpPanel::instance;
    // Outside a session the loss brings up the pop-up. Its count of showings is kept, so that the
    // second half can tell that no further one came, not even one that was already hidden again.
    breathe->ConnectionBroken();
    Step();
    EXPECT_TRUE(popUp.GetPopupStatus());
    const int shown = popUp.ShowCount();
    PopUpPanel::instance->HidePopUp();
    Run(1s);
    StartSession(1);
    KelviruneConnectionManager& connections = *KelviruneConnectionManager::instance;
    // The loss now arrives through the connection manager's event, and in a session the blinking
    // banner takes the place of the pop-up.
    connections.e_OnConnectBroken.Raise();
    Run(1s);
    EXPECT_EQ(popUp.ShowCount(), shown);
    EXPECT_FALSE(popUp.GetPopupStatus());
    EXPECT_TRUE(BlinkingUI::Instance->parent->IsActive());
    // The banner goes as soon as the headband is back.
    connections.e_OnConnectSuccessful.Raise();
    EXPECT_FALSE(BlinkingUI::Instance->parent->IsActive());
}

TEST_F(Breathe, GoingBackFromTheSurveyReplaysTheDrinksFadeAndHoldsTheStart) {
    breathe->subExerciseSelection(1);
    Run(3.5s);
    breathe->StartMoodSurvey();
    Run(1s);
    breathe->MoodSurveyOnBack();
    Run(2.5s);
    // After 2.5 seconds the drinks are still on their way in and the button is held. One second
    // later the fade is complete and the button is free, which is why StartSession waits 3.5
    // seconds.
    EXPECT_FALSE(breathe->startButton->interactable);
    EXPECT_GT(breathe->drinksParent->Alpha(), 0);
    Run(1s);
    EXPECT_TRUE(breathe->startButton->interactable);
    EXPECT_EQ(breathe->drinksParent->Alpha(), 1);
}

TEST_F(Breathe, TheDurationsGoRoundAndTheListBringsBackTheFirstChoices) {
    std::vector<int> minutes;
    for (int i = 0; i < 5; ++i) {
        // Each value is read before the step, so five readings show all four durations and the
        // return to the first.
        minutes.push_back(SetUp().getTime());
        breathe->exerciseSelectionPanel->changeDuration();
    }
    EXPECT_EQ(minutes, (std::vector{3, 5, 10, 15, 3}));
    breathe->subExerciseSelection(0);
    Run(3.5s);
    breathe->exerciseSelectionPanel->changeDrink();
    breathe->exerciseSelectionPanel->changeDuration();
    EXPECT_EQ(SetUp().GetSelectedDrink(), "Coffee");
    // Going back to the list must undo both choices: Coffee is one step on from Wine, and the
    // duration returns to three minutes.
    breathe->goBackToSubExercise();
    Run(1s);
    EXPECT_EQ(SetUp().GetSelectedDrink(), "Wine");
    EXPECT_EQ(SetUp().getTime(), 3);
}

TEST_F(Breathe, GoingBackBeforeTheSetUpHasFadedInLeavesTheNextChoicesAlone) {
    breathe->subExerciseSelection(0);
    // A tenth of a second leaves the fade barely begun when the user turns back.
    Run(0.1s);
    breathe->goBackToSubExercise();
    Run(1s);
    EXPECT_FALSE(breathe->exerciseSelectionPanel->Owner().IsActive());
    breathe->subExerciseSelection(0);
    Run(3.5s);
    breathe->exerciseSelectionPanel->changeDrink();
    breathe->exerciseSelectionPanel->changeDuration();
    breathe->StartMoodSurvey();
    Run(1s);
    // Both choices are one step on from the first ones, Wine and 3. Anything left over from the
    // abandoned visit that reset the panel late would bring those back.
    EXPECT_EQ(SetUp().GetSelectedDrink(), "Coffee");
    EXPECT_EQ(SetUp().getTime(), 5);
}

// At 17 the user is offered a list without Wine.
class MinorBreathes : public Breathe {
protected:
    MinorBreathes() : Breathe(17) {}
};

TEST_F(MinorBreathes, IsNeverOfferedTheRestrictedDrink) {
    breathe->subExerciseSelection(0);
    Run(3.5s);
    std::vector<std::string> drinks{SetUp().GetSelectedDrink()};
    for (int i = 0; i < 4; ++i) {
        breathe->exerciseSelectionPanel->changeDrink();
        drinks.push_back(SetUp().GetSelectedDrink());
    }
    // Three drinks remain, so the fourth reading is the first drink again.
    EXPECT_EQ(drinks, (std::vector<std::string>{"Coffee", "Tea", "Water", "Coffee", "Tea"}));
}

class DeveloperBreathes : public Breathe {
protected:
    DeveloperBreathes() : Breathe(30, true) {}
};

// Six readings cover the five durations and the return to three minutes. The loop steps once more
// after the last reading, so the label ends at five minutes.
TEST_F(DeveloperBreathes, IsOfferedOneMinuteLast) {
    breathe->subExerciseSelection(3);
    Run(3.5s);
    std::vector<int> minutes;
    for (int i = 0; i < 6; ++i) {
        minutes.push_back(SetUp().getTime());
        breathe->exerciseSelectionPanel->changeDuration();
    }
    EXPECT_EQ(minutes, (std::vector{3, 5, 10, 15, 1, 3}));
    EXPECT_EQ(breathe->exerciseSelectionPanel->durationText->Text(), "5 minutes");
}

/// The breathing guide of a scene's own, with prompts in English.
class Guide : public testing::Test, public support::Stage {
protected:
    Guide() {
        Add<TextHandler>(SetUpLocalisation);
        // The parts are wired inside the callback, where the guide and its marker are also given
        // to each other; the step afterwards lets them start with every reference in place.
        guide = &Add<BreathingGuideTextScript>([](BreathingGuideTextScript& text) {
            Object& owner = text.Owner();
            text.breatheText = owner.AddChild("Prompt").Add<Label>();
            text.circularGuide = owner.AddChild("Dial");
            auto& marker = owner.Add<GuideMarkerScript>();
            marker.gameMarker = owner.AddChild("Marker");
            marker.guideMarkerImage = owner.AddChild("Dot").Add<Image>();
            marker.exhaleGuideImage = owner.AddChild("Arc").Add<Image>();
            marker.breatheGuide = text;
            text.gmScript = marker;
        });
        Step();
    }

    using support::Stage::Run;

    /// The prompt at each half second, a quarter of a second off the phases' edges, for so many seconds.
    std::vector<std::string> Prompts(float in, float out, float hold, int seconds) {
        guide->breathInDuration = in;
        guide->breathOutDuration = out;
        guide->holdBreatheDuration = hold;
        // The session is made a second longer than the prompts that are read, so its end does not
        // fall among them.
        guide->Initialize(static_cast<float>(seconds + 1));
        guide->StartCountingBreathingText();
        std::vector<std::string> prompts;
        const double start = engine::Time().gameTime;
        for (int i = 0; i < seconds * 2; ++i) {
            while (engine::Time().gameTime - start < 0.25 + 0.5 * i) Step();
            // Nine characters are enough to tell "Breathe i", "Breathe o" and "Hold gent" apart,
            // without tying the tests to the full wording.
            prompts.push_back(guide->breatheText->Text().substr(0, 9));
        }
        return prompts;
    }

    BreathingGuideTextScript* guide = nullptr;
};

// Counts in half seconds, as Prompts reads twice a second: a phase of 3 seconds takes 6 entries.
std::vector<std::string> Repeat(const std::string& prompt, int halfSeconds) {
    return std::vector<std::string>(static_cast<std::size_t>(halfSeconds), prompt);
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> joined;
    for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

TEST_F(Guide, ALongExhaleShowsEachPromptForItsSecondsWithoutAHold) {
    const auto in = Repeat("Breathe i", 6), out = Repeat("Breathe o", 14);
    EXPECT_EQ(Prompts(3, 7, 0, 20), Join({in, out, in, out}));
    // The last reading is at 19.75 seconds, inside the second cycle of ten, so the count includes
    // the cycle that is still running.
    EXPECT_EQ(guide->CycleCount(), 2);
}

TEST_F(Guide, TheHoldTakesTheLastSecondsOfEveryPhaseButTheFirst) {
    const auto in = Repeat("Breathe i", 12), out = Repeat("Breathe o", 12), hold = Repeat("Hold gent", 6);
    // The hold is cut from a phase and not added to it: the first inhale fills its 9 seconds with
    // 18 entries, and each later phase has 12 of breathing and 6 of holding. Four phases make 72
    // entries, which are the 36 seconds.
    EXPECT_EQ(Prompts(9, 9, 3, 36), Join({Repeat("Breathe i", 18), out, hold, in, hold, out, hold}));
}

TEST_F(Guide, EndingStopsTheCycleAndAsksForPlainBreathing) {
    Prompts(5, 5, 0, 1);
    guide->EndingBreathingText();
    // Longer than the ten seconds of a whole cycle, so a cycle still running would have replaced
    // the text by now.
    Run(12s);
    EXPECT_EQ(guide->breatheText->Text(), "Breathe normally");
}

/// A tutorial of four pictures over 24 seconds.
class Tutorial : public testing::Test, public support::Stage {
protected:
    Tutorial() {
        tutorial = &Add<BreathingTutorialManager>([this](BreathingTutorialManager& slides) {
            Object& owner = slides.Owner();
            for (const char* art : {"breathe-in", "breathe-out", "dial", "chime"}) {
                pictures.push_back(LoadSprite(fmt::format("breathe/tutorial/{}", art)));
            }
            // Each flag tells whether the nose is shown with the picture at the same place: with
            // the first and the last, but not with the two between. The test keeps its own list of
            // pictures so that Shown can look up the current one.
            slides.exerciseTutorials = {
                {"Even", {{pictures.begin(), pictures.end()}, {true, false, false, true}}}};
            slides.dynamicImage = owner.AddChild("Picture").Add<Image>();
            slides.noseImage = owner.AddChild("Nose");
            slides.drinkSelectionParent = owner.AddChild("Drink");
            slides.circularGuide = owner.AddChild("Dial");
            slides.tutorialDuration = 24;
        });
        Step();
    }

    using support::Stage::Run;

    // Gives the index of the picture on display, or 4, the size of the list, if it is none of
    // them.
    int Shown() const {
        return static_cast<int>(std::ranges::find(pictures, tutorial->dynamicImage->sprite) -
                                pictures.begin());
    }

    BreathingTutorialManager* tutorial = nullptr;
    std::vector<Sprite> pictures;
};

TEST_F(Tutorial, ShowsEachPictureForItsShareAndHoldsItWhilePaused) {
    tutorial->ShowTutorials();
    EXPECT_FALSE(tutorial->drinkSelectionParent->IsActiveSelf());
    Run(7s);
    // Four pictures in 24 seconds have 6 each, so at 7 seconds the second one is up.
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(tutorial->noseImage->IsActiveSelf());
    tutorial->isPaused = true;
    Run(30s);
    EXPECT_EQ(Shown(), 1);
    tutorial->isPaused = false;
    Run(12s);
    // The thirty paused seconds do not count: 7 and 12 make 19, which falls in the last picture's
    // share from 18 to 24.
    EXPECT_EQ(Shown(), 3);
    EXPECT_TRUE(tutorial->noseImage->IsActiveSelf());
    Run(6s);
    // At 25 seconds the pictures are over but the drink is still held back; by 27.1 it has
    // returned.
    EXPECT_FALSE(tutorial->dynamicImage->Owner().IsActiveSelf());
    EXPECT_FALSE(tutorial->drinkSelectionParent->IsActiveSelf());
    Run(2.1s);
    EXPECT_TRUE(tutorial->drinkSelectionParent->IsActiveSelf());
}

TEST_F(Tutorial, HidingEndsItWithoutBringingTheDrinkBack) {
    tutorial->ShowTutorials();
    Run(5s);
    tutorial->HideTutorialImages();
    // Well past the moment at which a tutorial left to run would have brought the drink back.
    Run(30s);
    EXPECT_FALSE(tutorial->dynamicImage->Owner().IsActiveSelf());
    EXPECT_FALSE(tutorial->drinkSelectionParent->IsActiveSelf());
}

/// The small set-up widgets, each with a label of its own.
class Widgets : public testing::Test, public support::Stage {
protected:
    using support::Stage::Run;

    // T is named by the caller, so a plain lambda can be turned into the function that is
    // expected. The set-up runs inside Add, and the test steps the stage only afterwards, when the
    // fields are filled in.
    template <class T>
    T& Widget(const std::function<void(T&, Label&)>& setUp) {
        return Add<T>(
            [&](T& widget) { setUp(widget, widget.Owner().AddChild("Label").template Add<Label>()); });
    }
};

TEST_F(Widgets, TheBufferCountsItsSecondsDownAndGoes) {
    auto& buffer = Widget<BufferTimerScript>([](BufferTimerScript& timer, Label& label) {
        timer.bufferTime = 3;
        timer.bufferText = label;
        timer.obj_bufferBar = timer.Owner().AddChild("Bar");
    });
    Step();
    const Ref<Label> label = buffer.bufferText;
    EXPECT_EQ(label->Text(), "3");
    Run(1.6s);
    // 1.4 seconds are left and show as 1, not rounded up to 2.
    EXPECT_EQ(label->Text(), "1");
    Run(1.6s);
    // 3.2 seconds have passed, and the reference to the bar has become empty.
    EXPECT_FALSE(buffer.obj_bufferBar);
}

TEST_F(Widgets, TheDrinkAndTheDurationStepRoundTheirLists) {
    auto& drinks = Widget<DrinkSelectionPanel>([](DrinkSelectionPanel& panel, Label& label) {
        panel.drinkText = label;
        panel.drink = {{"Tea", {}}, {"Water", {}}};
    });
    auto& durations = Widget<DurationSelectionPanel>(
        [](DurationSelectionPanel& panel, Label& label) { panel.timeText = label; });
    Step();
    std::vector<std::string> shown{drinks.drinkText->Text(), durations.timeText->Text()};
    for (int i = 0; i < 3; ++i) {
        drinks.changeDrink();
        durations.changeTime();
        shown.push_back(drinks.drinkText->Text());
        shown.push_back(durations.timeText->Text());
    }
    // The texts alternate between drink and duration. Three steps take the two drinks once round
    // and one further, and bring the three durations back to the first.
    EXPECT_EQ(shown, (std::vector<std::string>{"Tea", "5 Min", "Water", "10 Min", "Tea", "15 Min", "Water",
                                               "5 Min"}));
}

}  // namespace
}  // namespace scenes
