#pragma once

#include <array>
#include <string>

#include "audio/sequences/SequenceManager.h"
#include "exercises/Prelude.h"
#include "exercises/session/InstructionManager.h"

namespace exercises {

class BreathingExerciseController;
class BreathingGuideTextScript;
class BreathingTutorialManager;
class ExerciseMenu;
class GuideMarkerScript;

/// The timeline of a Breathe session: it counts the opening script down, with its tutorial part-way
/// through, then the session proper, whose last seconds the closing script takes. It starts and stops the
/// breathing guide, and pauses everything that runs on time.
class playBreathingSoundScript : public Component {
public:
    enum class ExercisePart { PreSession, Session };

    static constexpr std::array<const char*, 4> replaceTexts{"@drinktext1", "@drinktext2", "@drinkaudio1",
                                                             "@drinkaudio2"};

    Ref<BreathingExerciseController> controller;
    Ref<InstructionManager> instructions;
    Ref<ExerciseMenu> exerciseMenu;
    Ref<GuideMarkerScript> guideMarker;
    Ref<BreathingGuideTextScript> guideText;
    Ref<BreathingTutorialManager> tutorialManager;
    /// Shown when the session proper starts.
    Ref<Object> drinks;

    bool IsDuringSession() const { return exercisePart == ExercisePart::Session; }
    /// Seconds of the session proper so far.
    float CurTime() const { return static_cast<float>(exerciseTime) - tempTime; }
    float PostExerciseDuration() const { return postExerciseDuration; }
    void SetPostExerciseDuration(float seconds) { postExerciseDuration = seconds; }
    /// The two background sequences' channels, or -1.
    int CurrentSequenceIndex() const { return currentSequenceIndex; }
    int FlipFlopSequence() const { return flipFlopSeq; }

    /// Starts the opening script, for a session proper of `exerciseTime` seconds.
    void Initialize(int exerciseTime);
    /// The opening script has ended, or been skipped.
    void SkipPreSession();
    void pause();
    void resume();
    void ExerciseOver();
    void SetPostSequence(Object* /*unused*/ = nullptr);
    /// Breathing sounds under the first two sub-exercises.
    void SetDuringSequence();
    void SequenceOver(Object* /*unused*/ = nullptr) { currentSequenceIndex = -1; }
    void FlipFlopSequenceOver(Object* /*unused*/ = nullptr) { flipFlopSeq = -1; }
    /// Loads the script, so not while another one is showing.
    float GetPreSessionTime();
    /// Ends the background sequences, for a way out of the exercise.
    void StopSequences();

private:
    void OnDisable() override { StopSequences(); }

    Task BeginTimerCountdown(float time, ExercisePart part);
    /// Whether the countdown's one-off event is due, and then runs it.
    bool RunCountdownEvent(float time);
    void StartPostSession();
    void ShowTimeLeft();
    void ForEachSequence(void (SequenceManager::*call)(int));

    int currentSequenceIndex = -1;
    int flipFlopSeq = -1;
    int exerciseNumber = 0;
    int exerciseTime = 0;
    float postExerciseDuration = 20;
    bool isPaused = false;
    TaskSlot countdownTask;
    float tempTime = 0;
    ExercisePart exercisePart = ExercisePart::PreSession;
};

}  // namespace exercises
