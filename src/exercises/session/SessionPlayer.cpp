#include "exercises/session/SessionPlayer.h"

#include <algorithm>
#include <utility>

#include "exercises/session/ExerciseMenu.h"
#include "exercises/session/ExerciseTracker.h"
#include "exercises/session/InstructionManager.h"
#include "exercises/session/StagedExercise.h"

namespace exercises {

void SessionPlayer::Set(Programme newProgramme) {
    programme = std::move(newProgramme);
    postSessionInstructionLength =
        InstructionManager::instance->GetInstructionLength(programme.postSessionInstructionText);
    ChangeState(State::SET);
}

void SessionPlayer::ChangeState(State newState) {
    if (std::exchange(state, newState) != newState && newState == State::STOPPED) OnStopped();
}

void SessionPlayer::OnFrame() {
    if (state == State::SET)
        Open();
    else if (state == State::PLAYING)
        RunClock();
}

void SessionPlayer::Open() {
    isDuringSession = false;
    maxTime = exercise->ExerciseDuration();
    InstructionManager& instructions = *InstructionManager::instance;
    instructions.ShowInstructions(programme.preSessionInstructionText,
                                  [this](Object*) { startDuringSequence(); });
    curTime = instructions.GetInstructionLength();

    exercise->StartStoringBrainValues();
    if (exercise->IsAdaptive()) exercise->StartStoringRatios();
    const SessionName& name = programme.name;
    ExerciseTracker::instance->StartExerciseEvent(name.method, name.titleKey, name.exerciseNumber);
    ChangeState(State::PLAYING);
    RunClock();
}

void SessionPlayer::startDuringSequence() {
    if (state == State::STOPPED) return;
    curTime = 0;
    isDuringSession = true;
    exerciseMenu->timeUI->color = normalTimerColor;
    OnSessionStart();
}

void SessionPlayer::RunClock() {
    curTime += isDuringSession ? FrameTime() : -FrameTime();
    const int shown = std::max(0, static_cast<int>(isDuringSession ? maxTime - curTime : curTime));
    exerciseMenu->UpdateTimeDisplayed(shown / 60, shown % 60);
    if (!isDuringSession) return;

    ShowClosingScriptWhenDue();
    DuringSession();
    if (curTime >= maxTime) Finish();
}

void SessionPlayer::ShowClosingScriptWhenDue() {
    InstructionManager& instructions = *InstructionManager::instance;
    const TextAsset& script = programme.postSessionInstructionText;
    if (SecondsLeft() > postSessionInstructionLength || instructions.FileBeingShowed().name == script.name)
        return;
    instructions.ShowInstructions(script, {}, programme.framesClosingScript, programme.framesClosingScript);
}

void SessionPlayer::Finish() {
    if (exerciseMenu->MenuPanelMode()) exerciseMenu->ToggleMPMode();
    curTime = maxTime;
    ChangeState(State::STOPPED);
}

void SessionPlayer::Pause() {
    if (state == State::PLAYING) SetPaused(true);
}

void SessionPlayer::Resume() {
    if (state == State::PAUSED) SetPaused(false);
}

void SessionPlayer::PauseOrResume() {
    IsPlaying() ? Pause() : Resume();
}

void SessionPlayer::SetPaused(bool paused) {
    OnPause(paused);
    ChangeState(paused ? State::PAUSED : State::PLAYING);
    InstructionManager::instance->Pause(paused);
}

void SessionPlayer::Stop() {
    LogDebug("STOP EXERCISE");
    ChangeState(State::STOPPED);
}

void SessionPlayer::ToggleMPMode() {
    if (state != State::STOPPED) exerciseMenu->ToggleMPMode();
}

}  // namespace exercises
