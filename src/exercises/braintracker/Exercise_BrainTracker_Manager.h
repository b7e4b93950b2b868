#pragma once

#include "exercises/Prelude.h"
#include "foundation/panels/UIObject.h"
#include "foundation/popups/ToastPrompt.h"

namespace exercises {

class BrainTrackerPanel;
class BrainTracker_SummaryPanel;
class MoodSurvey;

/// Leads through the brain tracker's stages: the intro, the survey before, the recording with its clock and
/// its one-second samples, the survey after, and the summary, which stores and uploads the recording. One
/// recording per visit of the scene.
class Exercise_BrainTracker_Manager : public Component {
public:
    enum class SCENESTATE { INTRO, MOOD_SURVEY_PRE, EXERCISE, MOOD_SURVEY_POST, SUMMARY };

    static inline Ref<Exercise_BrainTracker_Manager> instance;

    Ref<BrainTrackerPanel> brainTrackerPanel;
    /// The objects of these three have a `UIObject`.
    Ref<UIObject> introPanel;
    Ref<MoodSurvey> moodSurvey;
    Ref<BrainTracker_SummaryPanel> summaryPanel;
    /// Says that a ready headband of the second generation is needed.
    Ref<ToastPrompt> kv2IsRequiredPrompt;

    /// While set, the recording's clock stands still and nothing is sampled.
    bool Paused = false;

    /// Goes on to the survey only with a ready headband of the second generation.
    void TryEnterExercise();
    /// Its entry work follows in the next frame.
    void ChangeSceneState(SCENESTATE state);
    void ChangeSceneState(int state) { ChangeSceneState(static_cast<SCENESTATE>(state)); }

    void StartExercise();
    void StopExercise();

    SCENESTATE SceneState() const { return sceneState; }
    /// Of the recording, in seconds.
    float TimeElapsed() const { return timeElapsed; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void EnterStage();
    void FillSummary();
    void MoodSurveySubmission();
    void MoodSurveyBack();
    Task EverySecondOfRecording();

    SCENESTATE sceneState = SCENESTATE::INTRO;
    bool sceneStateCallOnce = true;
    int preMood = -1;
    int postMood = -1;
    float timeElapsed = 0;
    /// From the start of the recording to its end.
    bool isRecording = false;
    TaskSlot exerciseUpdateTask;
};

}  // namespace exercises
