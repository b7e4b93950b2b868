/*
 * Runs a clock in a coroutine that moves it once per fixed step. Starting a run merges the
 * permanent alarms into the list for that run; each step then moves the clock, shows it, and fires
 * the countdowns and after them the alarms that are due. The run stops itself once its time is
 * over and no alarm is still due. Since a callback may end the run or destroy the timer, the step
 * returns without touching a member when that has happened.
 */
#include "audio/timer/TimerClass.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphics/Label.h"

namespace audio {
namespace {

/// The fixed step without a float's rounding, which would add up.
const double STEP = 1 / std::round(1.0 / FIXED_STEP);

/// Forgives the rounding of a moment that was given as a float, also hours into a run.
bool HasReached(double moment, double time) {
    // An alarm at 2 seconds is reached at 1.9996, but not at 1.999.
    return time >= moment - 5e-4;
}

}  // namespace

void TimerClass::startTimer(bool bottomUp, std::string timerDescriptionIn) {
    if (startTimerFlag) {
        LogWarning("{} Timer has already been started. Please call stop before start", timerDescription);
        return;
    }
    timerDescription = std::move(timerDescriptionIn);
    LogDebug("{} Timer has started.", timerDescription);
    // Clears the times of an earlier run, so that its last pause is not booked in this one. The
    // pause flag stays: a timer that was paused before the start stands still until it is resumed.
    timeOnPause = timeOnFixedStep = 0;
    startTimerFlag = true;
    bottomUpTimerType = bottomUp;
    bottomUpTimer = 0;
    topDownTimer = initialLength = duration;

    // The permanent alarms go in front and the sort is stable, so at equal times they fire before
    // those for this run only.
    timeUpSortedList.insert(timeUpSortedList.begin(), timeUpSortedListPerm.begin(),
                            timeUpSortedListPerm.end());
    std::ranges::stable_sort(timeUpSortedList, {}, &timeUp::alarm);
    // The first step runs inside this call, so all the state of the run has to be set by now.
    if (duration > 0) innerMB->Restart(timerTaskVar, Run());
}

void TimerClass::stopTimer() {
    startTimerFlag = false;
    timeFormattingOrder.reset();
    timeUpSortedList.clear();
    timeUpCountdownList.clear();
    timerTaskVar.Stop();
    LogDebug("{} Timer has been stopped", timerDescription);
}

void TimerClass::pauseTimer(bool toPause) {
    LogDebug("{}{}", timerDescription, toPause ? " Timer has been paused" : " Timer has been unpaused");
    pauseTimerFlag = toPause;
    timeOnPause = Time().Now();
}

void TimerClass::assignTimerDelegate(Action timeUpCallBack, float time, bool removeAfterUse) {
    if (startTimerFlag) {
        LogWarning("Timer has already started. Stop it first before adding anymore delegates");
        return;
    }
    std::vector<timeUp>& alarms = removeAfterUse ? timeUpSortedList : timeUpSortedListPerm;
    // The upper bound places an alarm behind those of the same time, which keeps them in the order
    // they were added.
    alarms.insert(std::ranges::upper_bound(alarms, time, {}, &timeUp::alarm),
                  {std::move(timeUpCallBack), time});
}

void TimerClass::assignCountdownTimerDelegate(Action timeUpCallBack, float time) {
    timeUpCountdownList.push_back({std::move(timeUpCallBack), time});
}

void TimerClass::assignTextField(Ref<Label> textFieldIn, Format timeFormat) {
    timerText = std::move(textFieldIn);
    timeFormattingOrder = std::move(timeFormat);
}

bool TimerClass::timerPaused() const {
    if (!startTimerFlag) LogDebug("Note that timer has not even been started. Returning false");
    return pauseTimerFlag;
}

Task TimerClass::Run() {
    while (true) {
        Step();
        co_await NextFixedStep();
    }
}

void TimerClass::Step() {
    // A tap is handled before its frame's steps, which stand for the time before it. A pause books that time
    // at once, and a resume sits those steps out.
    const double now = Time().Now();
    if (!pauseTimerFlag && timeOnPause > now) {
        timeOnFixedStep = now;
        return;
    }
    if (timeOnPause > timeOnFixedStep) {
        MoveClock(timeOnPause - timeOnFixedStep);
    } else if (!pauseTimerFlag) {
        MoveClock(STEP);
    }
    // Taking the later time keeps a pause from being booked twice. With the last step at 10.00 and
    // a pause at 10.03, the step at 10.02 books 0.03 and stores 10.03, so the paused steps after
    // it add nothing.
    timeOnFixedStep = std::max(now, timeOnPause);

    if (!pauseTimerFlag) {
        ShowClock();
        // After a false result the timer may no longer exist, so nothing may follow but the
        // return.
        if (!FireCountdowns() || !FireDueAlarms()) return;
    }
    // An alarm that the pause correction has made due is not dropped: it waits for the resume.
    if (IsAtEnd() && !IsAlarmDue()) stopTimer();
}

void TimerClass::MoveClock(double seconds) {
    if (bottomUpTimerType) {
        bottomUpTimer += seconds;
    } else {
        topDownTimer -= seconds;
    }
}

void TimerClass::ShowClock() const {
    if (!timerText) return;
    const auto time = static_cast<float>(Clock());
    if (!timeFormattingOrder) return timerText->SetText(PlainDecimal(time));

    std::string text;
    for (const formatOrder& piece : *timeFormattingOrder) text += piece.performFormat(time);
    timerText->SetText(std::move(text));
}

bool TimerClass::FireCountdowns() {
    // By index: what an alarm appends has its turn in this same pass.
    for (std::size_t index = 0; index < timeUpCountdownList.size();) {
        double& remaining = timeUpCountdownList[index].alarm;
        remaining -= STEP;
        if (!HasReached(remaining, 0)) {
            // Only an alarm that stays moves the index on. A fired one is erased, which brings the
            // next one to the same index.
            ++index;
        } else if (!Fire(timeUpCountdownList, index)) {
            return false;
        }
    }
    return true;
}

bool TimerClass::FireDueAlarms() {
    while (IsAlarmDue()) {
        if (!Fire(timeUpSortedList, 0)) return false;
    }
    return true;
}

// Takes the alarm out of its list before calling it, because the callback may change or clear that
// list. The answer comes from a local copy of the task slot, which outlives the timer if the
// callback destroys it.
bool TimerClass::Fire(std::vector<timeUp>& alarms, std::size_t index) {
    const TaskSlot run = timerTaskVar;
    const Action callback = std::move(alarms[index].timeUpCB);
    alarms.erase(alarms.begin() + static_cast<std::ptrdiff_t>(index));
    Guarded(callback);
    return run.IsRunning();
}

bool TimerClass::IsAlarmDue() const {
    return !timeUpSortedList.empty() && HasReached(timeUpSortedList.front().alarm, Elapsed());
}

bool TimerClass::IsAtEnd() const {
    // Counting up, a changed duration moves the end of the current run. Counting down, the run
    // keeps the length it started with.
    return HasReached(bottomUpTimerType ? duration : initialLength, Elapsed());
}

}  // namespace audio
