#pragma once

#include <string>

#include "exercises/Prelude.h"
#include "exercises/session/SessionFrame.h"
#include "foundation/helpers/TextAsset.h"

namespace exercises {

class ExerciseMenu;
class StagedExercise;

/// The clock and the scripts of a Listen or Move session, on the object that is active while it runs. It
/// counts the opening script down, then runs for the chosen time, which the closing script ends with.
class SessionPlayer : public Component {
public:
    enum class State { NONE, SET, PLAYING, PAUSED, STOPPED };

    Ref<StagedExercise> exercise;
    Ref<ExerciseMenu> exerciseMenu;
    /// Of the clock, during the session proper.
    Color normalTimerColor = WHITE;

    State CurrentState() const { return state; }
    bool IsPlaying() const { return state == State::PLAYING; }
    /// The opening script has ended.
    bool IsDuringSession() const { return isDuringSession; }
    /// The seconds that are left of the opening script, and then those that the session has run.
    float CurTime() const { return static_cast<float>(curTime); }
    bool HasRunItsTime() const { return isDuringSession && curTime >= maxTime; }
    float PostSessionInstructionLength() const { return postSessionInstructionLength; }
    const SessionName& Name() const { return programme.name; }

    void Pause();
    void Resume();
    void PauseOrResume();
    void Stop();
    void ToggleMPMode();

protected:
    struct Programme {
        SessionName name;
        TextAsset preSessionInstructionText;
        TextAsset postSessionInstructionText;
        /// Whether the closing script comes with the dark background and the skip button.
        bool framesClosingScript = true;
    };

    /// The opening script starts with the next frame.
    void Set(Programme newProgramme);
    void ChangeState(State newState);
    float SecondsLeft() const { return static_cast<float>(maxTime - curTime); }
    /// For developers: the clock jumps to the end.
    void SkipToEnd() { curTime = maxTime; }

    void OnFrame() override;

    virtual void OnSessionStart() = 0;
    /// Each frame of the session proper, while it plays.
    virtual void DuringSession() {}
    virtual void OnPause(bool /*paused*/) {}
    /// Whether its time has run out or the user has ended it.
    virtual void OnStopped() {}

private:
    void Open();
    void startDuringSequence();
    void RunClock();
    void ShowClosingScriptWhenDue();
    void Finish();
    void SetPaused(bool paused);

    State state = State::NONE;
    Programme programme;
    /// A float would drift by half a second over the longest session.
    double curTime = 0;
    double maxTime = 0;
    bool isDuringSession = false;
    float postSessionInstructionLength = 0;
};

}  // namespace exercises
