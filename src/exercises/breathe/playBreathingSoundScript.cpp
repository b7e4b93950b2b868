/*
 * Drives a Breathe session as two countdowns run one after the other in the same task slot.
 * Initialize() passes the settings on, starts the opening countdown and shows the opening script;
 * when that script ends or is skipped, its callback SkipPreSession() replaces the countdown with
 * the session's own. Each countdown fires one event on its way: the tutorial in the opening, the
 * closing script in the session. When the session's time reaches zero, the controller is told that
 * the exercise is over. The background sequences run beside this, tracked by channel numbers where
 * -1 means none.
 */
#include "exercises/breathe/playBreathingSoundScript.h"

#include <cmath>

#include "exercises/breathe/BreathePlan.h"
#include "exercises/breathe/BreathingExerciseController.h"
#include "exercises/breathe/BreathingGuideTextScript.h"
#include "exercises/breathe/BreathingTutorialManager.h"
#include "exercises/breathe/GuideMarkerScript.h"
#include "exercises/session/ExerciseMenu.h"

namespace exercises {
namespace {

constexpr const char* FIRST_SEQUENCE = "Breathing_Sequence_First";
constexpr std::array FLIP_FLOP_SEQUENCES{"Breathing_Sequence_FlipFlop_Ex1",
                                         "Breathing_Sequence_FlipFlop_Ex2"};

}  // namespace

void playBreathingSoundScript::Initialize(int exerciseTimeIn) {
    exerciseTime = exerciseTimeIn;
    currentSequenceIndex = flipFlopSeq = -1;
    isPaused = false;
    exerciseNumber = controller->exerciseNumber;
    guideText->Initialize(static_cast<float>(exerciseTime));
    tutorialManager->exerciseNumber = exerciseNumber;
    tutorialManager->tutorialDuration = controller->tutorialDuration;
    tutorialManager->isPaused = false;
    // The script's length is measured here, before ShowInstructions() below puts the script on
    // show, because measuring loads it.
    Restart(countdownTask, BeginTimerCountdown(GetPreSessionTime(), ExercisePart::PreSession));

    InstructionManager::Placeholders placeholders;
    std::ranges::copy(replaceTexts, placeholders.begin());
    const InstructionManager::Placeholders drinkTexts = controller->GetSessionTextBasedOnSelectedDrink(4);
    instructions->ShowInstructions(
        controller->GetPreSessionTexts(), placeholders, drinkTexts, [this] { SkipPreSession(); }, false,
        true);
}

void playBreathingSoundScript::SkipPreSession() {
    // The opening countdown may still be running when the script is skipped; left alone, it would
    // go on writing to the same `tempTime`.
    countdownTask.Stop();
    Restart(countdownTask, BeginTimerCountdown(static_cast<float>(exerciseTime), ExercisePart::Session));
    LogError("Skipped session");
    drinks->SetActive(true);
    tutorialManager->HideTutorialImages();
    guideText->StartCountingBreathingText();
    // A pause made during the opening script carries over: the guide is started and then held at
    // once.
    if (isPaused) guideText->pause();
    // Set, not flipped: a pause in the opening script must not leave the marker turning early.
    guideMarker->beginRotate = !isPaused;
}

// The countdown task is not stopped; it wakes on each frame and leaves the time alone while
// `isPaused` is set.
void playBreathingSoundScript::pause() {
    ForEachSequence(&SequenceManager::pauseSequence);
    isPaused = true;
    instructions->Pause(true);
}

void playBreathingSoundScript::resume() {
    ForEachSequence(&SequenceManager::resumeSequence);
    isPaused = false;
    instructions->Pause(false);
}

void playBreathingSoundScript::ExerciseOver() {
    countdownTask.Stop();
    controller->exerciseOver();
}

void playBreathingSoundScript::SetPostSequence(Object* /*unused*/) {
    instructions->ShowInstructions(controller->GetPostSessionTexts(), {}, true, true);
}

void playBreathingSoundScript::SetDuringSequence() {
    // Numbers 0 and 1 pick the two entries of FLIP_FLOP_SEQUENCES; a higher one has no sequence
    // and must leave before at() throws.
    if (exerciseNumber > 1 || !SequenceManager::instance) return;
    // Channels that were given up could no longer be stopped, and would play on past the way out.
    StopSequences();
    SequenceManager& sequences = *SequenceManager::instance;
    // The callbacks put the channel back to -1 when a sequence ends, so that later pause, resume
    // and stop calls pass it over.
    currentSequenceIndex = sequences.playSequence(FIRST_SEQUENCE, -1, [this] { SequenceOver(); });
    flipFlopSeq = sequences.playSequence(FLIP_FLOP_SEQUENCES.at(static_cast<std::size_t>(exerciseNumber)), -1,
                                         [this] { FlipFlopSequenceOver(); });
}

float playBreathingSoundScript::GetPreSessionTime() {
    return instructions->GetInstructionLength(controller->GetPreSessionTexts());
}

void playBreathingSoundScript::StopSequences() {
    ForEachSequence(&SequenceManager::stopSequence);
    currentSequenceIndex = flipFlopSeq = -1;
}

Task playBreathingSoundScript::BeginTimerCountdown(float time, ExercisePart part) {
    LogDebug("POSTEXERCISE TIME {}", static_cast<int>(std::nearbyint(postExerciseDuration)));
    tempTime = time;
    exercisePart = part;
    ShowTimeLeft();
    // `isArmed` lets the one-off event run once: it is tried after each counted frame until
    // RunCountdownEvent() returns true.
    for (bool isArmed = true; tempTime > 0;) {
        // Waiting comes before the pause check, so a paused countdown still gives up its turn on
        // each frame.
        co_await NextFrame();
        if (isPaused) continue;
        tempTime -= FrameTime();
        ShowTimeLeft();
        if (isArmed) isArmed = !RunCountdownEvent(time);
    }
    // The opening countdown just ends at zero; the session proper waits for the instructions'
    // callback, not for this clock.
    if (part == ExercisePart::Session) ExerciseOver();
}

bool playBreathingSoundScript::RunCountdownEvent(float time) {
    if (exercisePart == ExercisePart::PreSession) {
        if (!IsTutorialDue(tempTime, time, controller->tutorialStartTime)) return false;
        tutorialManager->ShowTutorials();
    } else {
        // In a session of 180 seconds with the default 20, the closing script starts after about
        // 160. A session no longer than the closing part starts it on the first counted frame.
        if (Truncate(tempTime, 1) > postExerciseDuration) return false;
        StartPostSession();
    }
    return true;
}

// `isExerciseDone` is set as well as `beginRotate` cleared, because a later Resume() of the marker
// would set `beginRotate` again.
void playBreathingSoundScript::StartPostSession() {
    guideText->EndingBreathingText();
    guideMarker->beginRotate = false;
    guideMarker->ResetRotateGuide();
    guideMarker->isExerciseDone = true;
    SetPostSequence();
}

void playBreathingSoundScript::ShowTimeLeft() {
    // The last frame can take the time below zero, which shows as 0:00. Fractions are dropped:
    // 125.9 seconds give 2 minutes and 5 seconds.
    const int seconds = std::max(0, static_cast<int>(tempTime));
    exerciseMenu->UpdateTimeDisplayed(seconds / 60, seconds % 60);
}

void playBreathingSoundScript::ForEachSequence(void (SequenceManager::*call)(int)) {
    if (!SequenceManager::instance) return;
    for (const int channel : {currentSequenceIndex, flipFlopSeq}) {
        if (channel != -1) (*SequenceManager::instance.*call)(channel);
    }
}

}  // namespace exercises
