/*
 * Drives timers by fixed steps of 0.02 s and records each alarm as a letter, so one string shows
 * both which alarms fired and in what order. Alarms are assigned before startTimer, which already
 * counts one step itself; after n further steps a run therefore stands at (n + 1) * 0.02 s. Other
 * tests pause between steps, change the timer from inside its own alarms, or check how its time is
 * written to a label.
 */
#include <gmock/gmock.h>

#include "audio/timer/TimerClass.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "support/Stage.h"

namespace audio {
namespace {

using namespace std::chrono_literals;

class Timer : public testing::Test {
protected:
    Action Note(char letter) {
        return [this, letter] { fired += letter; };
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) stage.Step(FIXED_STEP);
    }

    support::Stage stage;
    Component& host = stage.Add<Component>();
    std::string fired;
};

TEST_F(Timer, AlarmsFireInOrderAndOnlyPermanentOnesInEveryRun) {
    for (const bool bottomUp : {true, false}) {
        fired.clear();
        TimerClass timer(1, host);
        timer.assignTimerDelegate(Note('z'), 1, true);
        timer.assignTimerDelegate(Note('a'), 0.5f, true);
        timer.assignTimerDelegate(Note('b'), 0.5f, true);
        timer.assignTimerDelegate(Note('P'), 0.5f, false);
        timer.assignTimerDelegate(Note('0'), 0, true);
        timer.assignCountdownTimerDelegate(Note('!'), 1.1f);
        timer.startTimer(bottomUp);
        // Assigned during a run, this alarm is not taken up, neither now nor in the next run.
        timer.assignTimerDelegate(Note('!'), 0.7f, true);
        Steps(23);
        timer.startTimer(bottomUp);
        EXPECT_EQ(fired, "0");
        // The second start changes nothing: 24 steps of 0.02 s have passed, which leaves 1 - 0.48
        // s.
        EXPECT_FLOAT_EQ(timer.getTimeLeft(), 0.52f);
        Steps(1);
        // At the same moment the permanent alarm goes first, then the others in the order they
        // were assigned.
        EXPECT_EQ(fired, "0Pab");
        Steps(25);
        EXPECT_FALSE(timer.timerStarted());
        timer.startTimer(bottomUp);
        Steps(60);
        EXPECT_EQ(fired, "0PabzP");
    }
}

TEST_F(Timer, AQuarterOfAnHourEndsOnItsExactStep) {
    TimerClass up(900, host), down(900, host);
    up.assignTimerDelegate(Note('u'), 900, true);
    down.assignTimerDelegate(Note('d'), 900, true);
    down.assignCountdownTimerDelegate(Note('c'), 900);
    up.startTimer(true);
    down.startTimer(false);
    // With the step taken at the start this makes 44,999 steps, or 899.98 s. Rounding errors that
    // added up over the run would move the end to another step.
    for (int i = 0; i < 44'998 / 2; ++i) stage.Step(2 * FIXED_STEP);
    EXPECT_EQ(fired, "");
    Steps(1);
    EXPECT_EQ(fired, "ucd");
}

TEST_F(Timer, ACountdownAddedByAnotherIsLoweredInTheSamePass) {
    TimerClass timer(1, host);
    timer.assignCountdownTimerDelegate([&] { timer.assignCountdownTimerDelegate(Note('a'), 0.04f); }, 0.04f);
    timer.startTimer(true);
    // The first countdown reaches 0 here and adds the second, which drops from 0.04 to 0.02 in the
    // same pass and so fires one step later.
    Steps(1);
    EXPECT_EQ(fired, "");
    Steps(1);
    EXPECT_EQ(fired, "a");
}

TEST_F(Timer, PauseAndResumeCountThePartOfAStepBeforeThem) {
    TimerClass timer(10, host);
    timer.startTimer(true);
    stage.Step(0.105f);
    timer.pauseTimer(true);
    stage.Step(3.005f);
    // The start and five steps make 0.12 s, and the 0.005 s left over from the frame counts too.
    EXPECT_NEAR(timer.getTimePassed(), 0.125, 1e-4);
    timer.pauseTimer(false);
    Steps(1);
    // The paused frame leaves the stage 0.01 s into a step, so only the other 0.01 s of it is
    // counted.
    EXPECT_NEAR(timer.getTimePassed(), 0.135, 1e-4);
}

TEST_F(Timer, LongFramesAroundAPauseCountOnlyTheTimeThatRan) {
    // A tap is handled before the steps of its frame.
    TimerClass timer(100, host);
    auto& button = stage.Add<Button>();
    button.onClick.Add(host, [&] { timer.pauseTimer(!timer.timerPaused()); });
    const auto tapInAFrameOf = [&](float seconds) {
        for (const auto phase : {platform::TouchEvent::Phase::Began, platform::TouchEvent::Phase::Ended}) {
            stage.device.events.Post(platform::TouchEvent{.phase = phase, .position = {100, 100}});
        }
        stage.Step(seconds);
    };
    timer.startTimer(true);
    Steps(49);
    tapInAFrameOf(2);
    tapInAFrameOf(30);
    Steps(50);
    // A frame's seconds passed before its tap. The 2 s before the pause count and the 30 s before
    // the resume do not: 1 + 2 + 0 + 1 = 4.
    EXPECT_NEAR(timer.getTimePassed(), 4, 0.03);
}

TEST_F(Timer, APauseThatReachesTheEndKeepsTheLastAlarmForTheResume) {
    TimerClass timer(0.11f, host);
    timer.assignTimerDelegate(Note('z'), 0.11f, true);
    timer.startTimer(true);
    stage.Step(0.095f);
    timer.pauseTimer(true);
    // The pause came at 0.02 + 0.095 = 0.115 s, past the end at 0.11 s, yet the alarm must stay
    // silent until the timer runs again.
    Steps(5);
    EXPECT_EQ(fired, "");
    timer.pauseTimer(false);
    Steps(1);
    EXPECT_EQ(fired, "z");
    EXPECT_FALSE(timer.timerStarted());
}

TEST_F(Timer, AnAlarmMayStopRestartOrDestroyItsTimerOrThrow) {
    std::unique_ptr<TimerClass> timer;
    // The letter 'a' is due at the same moment as the tested alarm. Stopping or destroying the
    // timer must cancel it, so the pass cannot go on to the next alarm unchecked; an exception
    // must not cancel it.
    const std::pair<Action, std::string> cases[] = {
        {[&] { timer->stopTimer(); }, ""},
        {[&] { timer.reset(); }, ""},
        {[&] {
             timer->stopTimer();
             timer->assignTimerDelegate(Note('r'), 0.1f, true);
             timer->startTimer(true);
         },
         "r"},
        {[] { throw std::runtime_error("broken"); }, "a"},
    };
    for (const bool asCountdown : {false, true}) {
        for (const auto& [alarm, expected] : cases) {
            fired.clear();
            timer = std::make_unique<TimerClass>(0.1f, host);
            asCountdown ? timer->assignCountdownTimerDelegate(alarm, 0.1f)
                        : timer->assignTimerDelegate(alarm, 0.1f, true);
            timer->assignTimerDelegate(Note('a'), 0.1f, true);
            timer->startTimer(true);
            Steps(10);
            EXPECT_EQ(fired, expected);
        }
    }
    // The throwing alarm ran once as an alarm and once as a countdown.
    EXPECT_EQ(stage.TakeEscaped().size(), 2);
}

TEST_F(Timer, ARunOfNoDurationFiresNothingAndStaysStarted) {
    TimerClass timer(0, host);
    timer.assignTimerDelegate(Note('!'), 0, true);
    timer.startTimer(true);
    Steps(2);
    EXPECT_EQ(fired, "");
    EXPECT_TRUE(timer.timerStarted());
}

TEST_F(Timer, TheLabelFollowsTheFormatForOneRun) {
    auto& label = stage.Add<Label>();
    TimerClass timer(75.42f, host);
    // The flag drops the fraction: 75.42/60 = 1.257 gives 1. Without it, 1:45 would show 2
    // minutes, as 1.75 rounds up.
    const std::vector<formatOrder> minutesAndSeconds{{'/', 60, "0:", true}, {'%', 60, "00", false}};
    timer.assignTextField(label, std::make_shared<std::vector<formatOrder>>(minutesAndSeconds));
    timer.startTimer(false);
    EXPECT_EQ(label.Text(), "1:15");
    timer.stopTimer();
    timer.startTimer(false);
    EXPECT_EQ(label.Text(), "75.4");
}

TEST(formatOrder, RoundsHalvesAwayFromZero) {
    // The flag cuts towards zero, so -2.5 becomes -2, not -3. A result of -0.1 rounds to 0 without
    // a minus sign, and an unknown operator returns the value as it is, ignoring the pattern.
    const std::pair<formatOrder, std::string> cases[] = {
        {{'+', 0, "0"}, "3"},    {{'-', 5, "00"}, "-03"},        {{'-', 5, "0", true}, "-2"},
        {{'-', 2.6f, "0"}, "0"}, {{'/', 100, "0.000"}, "0.025"}, {{'*', 40, "0.0#"}, "100.0"},
        {{'?', 1, "00"}, "2.5"},
    };
    for (const auto& [order, text] : cases) EXPECT_EQ(order.performFormat(2.5f), text);
}

}  // namespace
}  // namespace audio
