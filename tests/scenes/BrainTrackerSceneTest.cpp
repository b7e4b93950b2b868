/*
 * Drives the brain tracker from its intro through a mood survey, a recording, a second survey and
 * the summary, and checks what is shown, sampled, stored and exported. The fixture sets up the
 * account and the headset link, and Open loads the scene and picks up the manager and its panel,
 * so it has to come before the other steps. StartRecording and AnswerLastSurvey carry a test
 * through the surveys, while Stored and Exports read the outcome from the save data and the user's
 * folder.
 */
#include <gmock/gmock.h>

#include "account/store/SaveLoadManager.h"
#include "engine/scene/SceneDirector.h"
#include "exercises/braintracker/BrainTrackerPanel.h"
#include "exercises/braintracker/BrainTracker_SummaryPanel.h"
#include "exercises/braintracker/Exercise_BrainTracker_Manager.h"
#include "exercises/mood/MoodSurvey.h"
#include "exercises/session/ExerciseTracker.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/palettes/UIReference.h"
#include "foundation/saveddata/LocalDataSystem.h"
#include "foundation/startup/ApplicationManager.h"
#include "headset/pairing/KelviruneConnectionManager.h"
#include "scenes/braintracker/BrainTrackerScene.h"
#include "scenes/kit/Theme.h"
#include "scenes/start/Localisation.h"
#include "support/Account.h"
#include "support/Headset.h"

namespace scenes {
namespace {

using namespace exercises;
using namespace std::chrono_literals;
using SceneState = Exercise_BrainTracker_Manager::SCENESTATE;

/// The brain tracker's scene for a signed-in user, with the headband that the test connects.
class BrainTracker : public testing::Test, public support::Stage {
protected:
    BrainTracker() : support::Stage(support::AccountOptions()) {
        support::AddProfile(*this);
        support::SignIn(*this);
        Add<TextHandler>(SetUpLocalisation);
        Add<ApplicationManager>();
        Add<ExerciseTracker>();
        Add<UIReference>().colors = {theme::green, theme::softText, theme::orange, theme::yellow};
        support::AddHeadsetLink(*this);
        // The saved data and the connection manager have to outlive scene changes: Open loads a
        // scene after they are added, and one test leaves for the main menu halfway through a
        // recording.
        Scenes().KeepAcrossScenes(Add<LocalDataSystem>([](auto& data) { data.password = "secret"; }).Owner());
        Scenes().KeepAcrossScenes(Add<KelviruneConnectionManager>().Owner());
    }

    // A null headband leaves the link unconnected. The scene is given a second to load before the
    // manager's instance is read, as tracker and panel are taken from the loaded scene.
    void Open(const char* headband = support::SECOND_GENERATION, const std::string& exportPassword = "2468") {
        if (headband) support::ConnectHeadset(*this, headband);
        platform::BuildSettings settings;
        settings.exportPassword = exportPassword;
        // The settings are captured by value, because the registered builder is kept by the stage
        // after this function has returned.
        Scenes().Register("BrainTrackerScene",
                          [settings](Object& scene) { BuildBrainTrackerScene(scene, settings); });
        Scenes().Register("MainMenuScene", [](Object&) {});
        Scenes().Load("BrainTrackerScene");
        Run(1s);
        tracker = Exercise_BrainTracker_Manager::instance;
        panel = tracker->brainTrackerPanel;
    }

    /// From the intro to a recording that has just started.
    void StartRecording() {
        // Needs a ready headband of the second generation, as the manager otherwise stays at the
        // intro and the assertion below fails. A failed ASSERT leaves only this helper; the test
        // that called it carries on.
        tracker->TryEnterExercise();
        Step();
        ASSERT_EQ(tracker->SceneState(), SceneState::MOOD_SURVEY_PRE);
        // This choice comes back as moodAtStart, "RELAXED", in the stored record.
        tracker->moodSurvey->subMoodSelected = MoodSurvey::RELAXED;
        tracker->moodSurvey->Proceed();
        Run(1s);
        panel->StartRecording();
    }

    // Call it after StopRecording. The first second lets the survey appear, and the last one lets
    // the manager move on to the summary. The mood chosen here is stored as moodAtEnd.
    void AnswerLastSurvey() {
        Run(1s);
        tracker->moodSurvey->subMoodSelected = MoodSurvey::GLAD;
        tracker->moodSurvey->Proceed();
        Run(1s);
    }

    // Attention stands for the whole sample here: its list grows by one value with each sample
    // taken.
    std::size_t Samples() const { return panel->GetAttentionValues().size(); }

    /// The names of the archives in the user's folder.
    std::vector<std::string> Exports() const {
        std::vector<std::string> names = device.files.List(SaveLoadManager::GetUserFolder());
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("MentalStates_"); });
        return names;
    }

    // Loads the save data again before reading it, so that a test sees what was written. A failed
    // load is reported, but the list is still returned, which is why the callers check its size
    // before they take an element.
    static std::vector<std::shared_ptr<ExerciseRecord>> Stored() {
        EXPECT_TRUE(SaveLoadManager::Load());
        return SaveLoadManager::GetPlayerData()->exerciseRecord;
    }

    using support::Stage::Run;

    Ref<Exercise_BrainTracker_Manager> tracker;
    Ref<BrainTrackerPanel> panel;
};

TEST_F(BrainTracker, OpensOnlyWithAReadyHeadbandOfTheSecondGeneration) {
    Open(nullptr);
    // The first round has no headband at all and the second has one of the wrong generation; both
    // must end at the intro with the survey hidden.
    for (const bool hasFirstGeneration : {false, true}) {
        SCOPED_TRACE(hasFirstGeneration);
        if (hasFirstGeneration) support::ConnectHeadset(*this, support::FIRST_GENERATION);
        const Object& prompt = tracker->kv2IsRequiredPrompt->Owner();
        tracker->TryEnterExercise();
        Run(2s);
        // Pressed again while it shows, the prompt is not shown afresh.
        tracker->TryEnterExercise();
        EXPECT_TRUE(prompt.IsActive());
        // This ends 4.2 seconds after the first press but only 2.2 after the second, so a prompt
        // that had started afresh at the second press would still be showing.
        Run(2.2s);
        EXPECT_FALSE(prompt.IsActive());
        EXPECT_EQ(tracker->SceneState(), SceneState::INTRO);
        EXPECT_TRUE(tracker->introPanel->Owner().IsActive());
        EXPECT_FALSE(tracker->moodSurvey->Owner().IsActive());
    }
}

TEST_F(BrainTracker, TheFirstSurveyLeadsBackToTheIntro) {
    Open();
    tracker->TryEnterExercise();
    Run(1s);
    EXPECT_TRUE(tracker->moodSurvey->Owner().IsActive());
    tracker->moodSurvey->Back();
    Run(1s);
    EXPECT_EQ(tracker->SceneState(), SceneState::INTRO);
    EXPECT_TRUE(tracker->introPanel->Owner().IsActive());
}

TEST_F(BrainTracker, ARecordingTradesStartForStopAndHasNoWayBackUntilItEnds) {
    Open();
    StartRecording();
    const auto shown = [this] {
        return std::vector{panel->startBtn->IsActive(), panel->stopBtn->IsActive(),
                           panel->recordingPrompt->IsActive(), panel->backBtn->IsActive(),
                           panel->readyPrompt->IsActive()};
    };
    // In the order of the list above: start is hidden, stop and the recording prompt are shown,
    // and the way back and the ready prompt are hidden.
    EXPECT_EQ(shown(), (std::vector{false, true, true, false, false}));
    EXPECT_TRUE(BKV_Manager::instance->GetReceiveEEGState());
    panel->StopRecording();
    EXPECT_FALSE(panel->stopBtn->IsActive());
    EXPECT_FALSE(panel->recordingPrompt->IsActive());
    EXPECT_FALSE(BKV_Manager::instance->GetReceiveEEGState());
}

TEST_F(BrainTracker, LeavingTheSceneMidwaySwitchesTheStreamOff) {
    Open();
    StartRecording();
    Run(2.5s);
    ASSERT_TRUE(BKV_Manager::instance->GetReceiveEEGState());
    Scenes().Load("MainMenuScene");
    Run(1s);
    // Both ends are checked: the manager's own flag and the state of the headband itself.
    EXPECT_FALSE(BKV_Manager::instance->GetReceiveEEGState());
    EXPECT_FALSE(device.headband.Status().isEegOn);
}

TEST_F(BrainTracker, ALongFrameAddsOneSampleAndCarriesTheRestIntoTheNext) {
    Open();
    StartRecording();
    // One frame of 2.5 seconds yields one sample and leaves 1.5 seconds over. The next frame makes
    // that 1.6, enough for a second sample, and leaves 0.6; the third reaches only 0.7 and adds
    // none. The clock's text drops the fraction and shows 00:02.
    Step(2.5f);
    EXPECT_FLOAT_EQ(tracker->TimeElapsed(), 2.5f);
    EXPECT_EQ(Samples(), 1);
    EXPECT_EQ(panel->timeElapsedUI->Text(), "00:02");
    Step(0.1f);
    EXPECT_EQ(Samples(), 2);
    Step(0.1f);
    EXPECT_EQ(Samples(), 2);
}

TEST_F(BrainTracker, WhilePausedNeitherTheClockRunsNorASampleIsTaken) {
    Open();
    StartRecording();
    Run(3.1s);
    tracker->Paused = true;
    Run(5s);
    // Had the clock run on through the pause, it would stand at about 8.1 seconds. The tolerance
    // leaves room for the length of a frame.
    EXPECT_NEAR(tracker->TimeElapsed(), 3.1f, 0.05f);
    EXPECT_EQ(Samples(), 3);
}

TEST_F(BrainTracker, WithoutAReadyLinkTheClockRunsAndNothingIsSampled) {
    Open(nullptr);
    // The panel is started directly, since the way through the manager is closed without a ready
    // headband.
    panel->StartRecording();
    Run(5.1s);
    EXPECT_NEAR(tracker->TimeElapsed(), 5.1f, 0.05f);
    EXPECT_EQ(Samples(), 0);
}

TEST_F(BrainTracker, AHeadbandLostMidwayEndsTheSamplesButNotTheRecording) {
    Open();
    StartRecording();
    Run(3.5s);
    device.headband.DropLink();
    Run(4s);
    EXPECT_EQ(Samples(), 3);
    panel->StopRecording();
    EXPECT_FALSE(ExerciseTracker::instance->isWithKelvirunePost);
    AnswerLastSurvey();

    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1);
    // The recording lasts 3.5 seconds with the headband and 4 without it, and 7.5 is stored as 7
    // whole seconds. The version of the headband is kept although the link is gone, and the three
    // samples are joined by two separators.
    EXPECT_EQ(stored[0]->duration, 7);
    EXPECT_EQ(stored[0]->kelviruneVersion, "KELVIRUNE2");
    EXPECT_EQ(std::ranges::count(stored[0]->mentalState, '|'), 2);
}

TEST_F(BrainTracker, TheSurveyAfterTheRecordingHasNoWayBack) {
    Open();
    StartRecording();
    Run(2s);
    panel->StopRecording();
    Run(1s);
    EXPECT_EQ(tracker->SceneState(), SceneState::MOOD_SURVEY_POST);
    EXPECT_FALSE(panel->Owner().IsActive());
    EXPECT_FALSE(tracker->moodSurvey->mainBackButton->Owner().IsActive());
    // Back is also called directly, so hiding the button is not enough: the survey itself must
    // refuse to go back in this state.
    tracker->moodSurvey->Back();
    Run(1s);
    EXPECT_EQ(tracker->SceneState(), SceneState::MOOD_SURVEY_POST);
}

TEST_F(BrainTracker, TheSummaryStoresTheRecordingOnceWithItsAverages) {
    device.headband.Steer([](auto& options) {
        options.scripts[standins::Reading::Attention] = {0.25f};
        options.scripts[standins::Reading::Relaxation] = {0.375f};
        options.scripts[standins::Reading::Workload] = {0.125f};
        options.scripts[standins::Reading::HeartRate] = {72};
        options.scripts[standins::Reading::Spo2] = {97};
    });
    Open();
    StartRecording();
    Run(10.5s);
    panel->StopRecording();
    AnswerLastSurvey();
    EXPECT_EQ(tracker->SceneState(), SceneState::SUMMARY);
    EXPECT_TRUE(tracker->summaryPanel->Owner().IsActive());
    // Leaves time in which a second store or export would show up in the counts below.
    Run(3s);

    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1);
    // The cast to a reference throws if the record is of another type, which fails the test.
    const auto& record = dynamic_cast<const BrainTrackerExerciseRecord&>(*stored[0]);
    EXPECT_EQ(record.duration, 10);
    // Averages are stored as whole percentages, with halves going to the even neighbour: 0.375 is
    // 37.5 and becomes 38, while 0.125 is 12.5 and becomes 12. Heart rate and oxygen keep their
    // own units.
    EXPECT_EQ(std::tie(record.averageAttention, record.averageRelaxation, record.averageMentalWorkload,
                       record.averageHeartRate, record.averageSPO2),
              std::tuple(25, 38, 12, 72, 97));
    // 10.5 seconds give ten samples, and so nine separators between them.
    EXPECT_EQ(std::ranges::count(record.mentalState, '|'), 9);
    EXPECT_THAT(record.mentalState, testing::StartsWith("0.250,0.375,0.125,72,97|"));
    EXPECT_EQ(record.moodAtStart, "RELAXED");
    EXPECT_EQ(record.moodAtEnd, "GLAD");
    EXPECT_EQ(record.uploadStatus, UploadStatus::Uploaded);
    EXPECT_THAT(Exports(), testing::ElementsAre(testing::EndsWith(".zip")));
}

TEST_F(BrainTracker, ARecordingWithoutASampleIsStoredWithZerosAndExportsNothing) {
    Open();
    StartRecording();
    // Half a second ends before the first sample is due, so the averages have nothing to divide by
    // and must come out as zero.
    Run(0.5s);
    panel->StopRecording();
    AnswerLastSurvey();
    Run(3s);
    EXPECT_THAT(Exports(), testing::IsEmpty());
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1);
    const auto& record = dynamic_cast<const BrainTrackerExerciseRecord&>(*stored[0]);
    EXPECT_EQ(std::tie(record.duration, record.averageAttention, record.averageHeartRate, record.averageSPO2),
              std::tuple(0, 0, 0, 0));
    EXPECT_EQ(record.mentalState, "");
    EXPECT_TRUE(tracker->summaryPanel->Owner().IsActive());
}

TEST_F(BrainTracker, ARecordingWhoseExportFailsIsStoredAllTheSameOnce) {
    Open(support::SECOND_GENERATION, "");
    StartRecording();
    Run(3.5s);
    panel->StopRecording();
    AnswerLastSurvey();
    Run(3s);
    EXPECT_THAT(Exports(), testing::IsEmpty());
    // The size is asserted first because the next line takes the first element. Each call loads
    // the data again, and 3.5 seconds are stored as 3.
    ASSERT_EQ(Stored().size(), 1);
    EXPECT_EQ(Stored()[0]->duration, 3);
    EXPECT_EQ(tracker->SceneState(), SceneState::SUMMARY);
    EXPECT_TRUE(tracker->summaryPanel->Owner().IsActive());
}

}  // namespace
}  // namespace scenes
