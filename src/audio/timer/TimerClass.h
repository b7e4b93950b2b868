#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/Prelude.h"
#include "audio/timer/formatOrder.h"

namespace engine {
class Label;
}

namespace audio {

/// A clock that counts up to its duration, or down from it, on the fixed step, and fires alarms on the way.
/// It steps as a task of its host. An alarm may pause, stop, restart or destroy the timer; one that throws is
/// logged, and the timer goes on.
class TimerClass {
public:
    using Format = std::shared_ptr<const std::vector<formatOrder>>;

    TimerClass(float durationIn, Component& mb) : innerMB(mb), duration(durationIn) {}
    TimerClass(const TimerClass&) = delete;
    TimerClass& operator=(const TimerClass&) = delete;
    ~TimerClass() { timerTaskVar.Stop(); }

    /// Takes the first step at once, with any alarm that is due by then. A timer of no duration takes none,
    /// and counts as started until it is stopped.
    void startTimer(bool bottomUp, std::string timerDescriptionIn = {});
    /// Drops the format, and all alarms but the permanent ones. The timer calls it itself at its end.
    void stopTimer();
    /// Holds across stops and starts.
    void pauseTimer(bool toPause);

    /// An alarm at a time since the start: for the next run only, or for every run. Refused while running.
    void assignTimerDelegate(Action timeUpCallBack, float time, bool removeAfterUse);
    /// An alarm after so much running time from now.
    void assignCountdownTimerDelegate(Action timeUpCallBack, float time);
    void clearPermTimerDelegate() { timeUpSortedListPerm.clear(); }
    /// Shows the clock: in the pieces of the format, or without one as a plain number.
    void assignTextField(Ref<Label> textFieldIn, Format timeFormat);
    void changeDuration(float durationIn) { duration = durationIn; }

    bool timerStarted() const { return startTimerFlag; }
    bool timerPaused() const;
    float getTimePassed() const {
        return static_cast<float>(bottomUpTimerType ? Clock() : duration - Clock());
    }
    float getTimeLeft() const { return static_cast<float>(bottomUpTimerType ? duration - Clock() : Clock()); }

private:
    struct timeUp {
        Action timeUpCB;
        double alarm;
    };

    Task Run();
    void Step();
    void MoveClock(double seconds);
    void ShowClock() const;
    /// These two return false once an alarm has ended the run. The timer may then be gone.
    bool FireCountdowns();
    bool FireDueAlarms();
    bool Fire(std::vector<timeUp>& alarms, std::size_t index);

    double Clock() const { return bottomUpTimerType ? bottomUpTimer : topDownTimer; }
    double Elapsed() const { return bottomUpTimerType ? bottomUpTimer : initialLength - topDownTimer; }
    bool IsAlarmDue() const;
    bool IsAtEnd() const;

    TaskSlot timerTaskVar;
    Ref<Component> innerMB;
    bool startTimerFlag = false;
    bool pauseTimerFlag = false;
    bool bottomUpTimerType = false;
    /// Doubles, because a float would drift by many steps over a session.
    double bottomUpTimer = 0;
    double topDownTimer = 0;
    float duration;
    /// The duration when the run began.
    float initialLength = 0;
    std::vector<timeUp> timeUpSortedList;
    std::vector<timeUp> timeUpSortedListPerm;
    /// In the order added, each with its remaining time.
    std::vector<timeUp> timeUpCountdownList;
    Ref<Label> timerText;
    Format timeFormattingOrder;
    double timeOnPause = 0;
    double timeOnFixedStep = 0;
    std::string timerDescription;
};

}  // namespace audio
