/*
 * Runs the exercise as a small state machine: handlers ask for a stage through `ChangeSceneState`,
 * and the next `OnFrame` does its entry work in `EnterStage`. While recording, a task advances the
 * clock each frame and has the live view take the samples, which stay in that view. `StopExercise`
 * ends the task and leads to the second survey, after which `FillSummary` copies the view's lists,
 * the clock and both moods into the summary. The headband's EEG stream is on only between start
 * and stop, so `OnDisable` switches it off if a recording is cut short.
 */
#include "exercises/braintracker/Exercise_BrainTracker_Manager.h"

#include <exception>
#include <utility>

#include "exercises/braintracker/BrainTrackerPanel.h"
#include "exercises/braintracker/BrainTracker_SummaryPanel.h"
#include "exercises/mood/MoodSurvey.h"
#include "exercises/session/ExerciseTracker.h"
#include "exercises/session/SessionFrame.h"
#include "exercises/session/Tick.h"
#include "headset/link/BKV_Manager.h"
#include "headset/link/Generation.h"

namespace exercises {
namespace {

constexpr float PROMPT_SECONDS = 3;

}  // namespace

void Exercise_BrainTracker_Manager::OnCreate() {
    // The first manager stays the instance; a second one removes its own object and leaves
    // `instance` alone.
    if (instance) return Owner().Destroy();
    instance = *this;
}

void Exercise_BrainTracker_Manager::OnEnable() {
    moodSurvey->OnProceed.Add(*this, &Exercise_BrainTracker_Manager::MoodSurveySubmission);
    moodSurvey->OnBack.Add(*this, &Exercise_BrainTracker_Manager::MoodSurveyBack);
}

void Exercise_BrainTracker_Manager::OnDisable() {
    moodSurvey->OnProceed.Remove(*this);
    moodSurvey->OnBack.Remove(*this);
    // Left in the middle of a recording, as when the app quits. The tick has stopped by now, with the
    // component's other tasks.
    if (const Ref<BKV_Manager> link = BKV_Manager::instance; link && std::exchange(isRecording, false)) {
        link->SetReceiveEEG(false);
    }
    exerciseUpdateTask.Stop();
}

void Exercise_BrainTracker_Manager::TryEnterExercise() {
    BKV_Manager& link = *BKV_Manager::instance;
    // The generation is asked for only once the link is ready.
    if (link.IsLinkReady() && IsSecondGeneration(link.GetConnectedKVVersion())) {
        return ChangeSceneState(SCENESTATE::MOOD_SURVEY_PRE);
    }
    if (!kv2IsRequiredPrompt->Owner().IsActive()) kv2IsRequiredPrompt->Show(PROMPT_SECONDS);
}

void Exercise_BrainTracker_Manager::ChangeSceneState(SCENESTATE state) {
    sceneState = state;
    // Only notes the wish. A second change before the next frame replaces the first, whose entry
    // work then never runs.
    sceneStateCallOnce = true;
}

void Exercise_BrainTracker_Manager::OnFrame() {
    // The flag is cleared before the work, so a change asked for during `EnterStage` is kept for
    // the next frame. It starts out set, which is how the intro gets shown.
    if (std::exchange(sceneStateCallOnce, false)) EnterStage();
}

void Exercise_BrainTracker_Manager::EnterStage() {
    Object& survey = moodSurvey->Owner();
    Object& liveView = brainTrackerPanel->Owner();
    switch (sceneState) {
        case SCENESTATE::INTRO:
            liveView.SetActive(false);
            SetPageShown(introPanel->Owner(), true);
            SetPageShown(survey, false);
            break;
        case SCENESTATE::MOOD_SURVEY_PRE:
            SetPageShown(introPanel->Owner(), false);
            SetPageShown(survey, true);
            break;
        case SCENESTATE::EXERCISE:
            SetPageShown(survey, false);
            // Only shows the live view; the recording waits for `StartExercise`.
            liveView.SetActive(true);
            break;
        case SCENESTATE::MOOD_SURVEY_POST:
            liveView.SetActive(false);
            // The recording is over by now, so there is no way back from this survey;
            // `MoodSurveyBack` acts only in the first one.
            moodSurvey->backable = false;
            SetPageShown(survey, true);
            break;
        case SCENESTATE::SUMMARY:
            SetPageShown(survey, false);
            FillSummary();
            SetPageShown(summaryPanel->Owner(), true);
            break;
    }
}

void Exercise_BrainTracker_Manager::MoodSurveySubmission() {
    // Without a next stage from `AnswerSurvey` the current one stays.
    if (const auto next = AnswerSurvey(sceneState, *moodSurvey, preMood, postMood)) ChangeSceneState(*next);
}

void Exercise_BrainTracker_Manager::MoodSurveyBack() {
    if (sceneState == SCENESTATE::MOOD_SURVEY_PRE) ChangeSceneState(SCENESTATE::INTRO);
}

void Exercise_BrainTracker_Manager::StartExercise() {
    BKV_Manager::instance->SetReceiveEEG(true);
    // Reset before the task starts, since the task only adds to it. After the stop the value
    // stays, because `FillSummary` takes the duration from it.
    timeElapsed = 0;
    isRecording = true;
    Restart(exerciseUpdateTask, EverySecondOfRecording());
    ExerciseTracker::instance->StartExerciseEvent("BrainTracker", "", 0);
}

void Exercise_BrainTracker_Manager::StopExercise() {
    BKV_Manager::instance->SetReceiveEEG(false);
    isRecording = false;
    exerciseUpdateTask.Stop();
    ExerciseTracker::instance->CompleteSession();
    ChangeSceneState(SCENESTATE::MOOD_SURVEY_POST);
}

Task Exercise_BrainTracker_Manager::EverySecondOfRecording() {
    Tick second(1);
    while (true) {
        co_await NextFrame();
        // The wait comes before this check, so a paused loop still gives up each frame. Neither
        // the clock nor the tick advances, and the part of a second already counted is kept.
        if (Paused) continue;
        timeElapsed += FrameTime();
        brainTrackerPanel->DisplayTimeElapsed(timeElapsed);
        // The clock is shown every frame, but a frame takes one sample at most, however long it
        // lasted.
        if (second.Advance(FrameTime())) brainTrackerPanel->UpdateGraphs();
    }
}

void Exercise_BrainTracker_Manager::FillSummary() {
    const BrainTrackerPanel& panel = *brainTrackerPanel;
    BrainTracker_SummaryPanel& summary = *summaryPanel;
    // Has to precede the setters, which throw without a record. The duration is cut to whole
    // seconds: 95.8 is stored as 95.
    summary.InitializeRecord(static_cast<int>(timeElapsed));
    summary.SetAttentionResults(panel.GetAttentionValues(), panel.GetSmoothenedAttentionValues(),
                                panel.GetOverallAverageAttention());
    summary.SetRelaxationResults(panel.GetRelaxationValues(), panel.GetSmoothenedRelaxationValues(),
                                 panel.GetOverallAverageRelaxations());
    summary.SetMentalWorkloadResults(panel.GetMentalWorkloadValues(),
                                     panel.GetSmoothenedMentalWorkloadValues(),
                                     panel.GetOverallAverageMentalWorkload());
    summary.SetHeartRate(panel.GetHeartRateValues(), panel.GetOverallAverageHeartRate());
    summary.SetSpo2(panel.GetSpo2Values(), panel.GetOverallAverageSPO2());
    summary.SetMoodResults(preMood, postMood, false);
    // The stage's entry work runs once whatever happens here, so the recording is handed over at most once,
    // and the summary shows all the same.
    try {
        summary.FinishUpRecord();
    } catch (const std::exception& error) {
        LogError("The brain tracker's recording could not be finished: {}", error.what());
    }
}

}  // namespace exercises
