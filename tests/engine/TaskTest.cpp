/*
 * Checks when coroutine tasks resume, end and are freed. Small coroutines write into a trace as
 * they wake, run on or are destroyed, and the tests start them on a component and let frames pass.
 * A coroutine that takes a `Task` waits for a child of its own, while one that takes a `TaskSlot`
 * only joins a task started elsewhere. The trace goes in by pointer and, as the fixture's first
 * member, outlives the stage and its tasks.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "support/Stage.h"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Notes when the coroutine that holds it is freed.
struct Farewell {
    Trace* trace;
    std::string note;
    ~Farewell() { trace->push_back(note); }
};

// Takes the name by value, because the coroutine goes on after the call and a reference could
// dangle.
Task Sleep(Trace* trace, std::string name, float seconds) {
    const Farewell farewell{trace, name + " freed"};
    co_await Seconds(seconds);
    trace->push_back(name + " woke");
}

Task Nest(Trace* trace, Task child) {
    const Farewell farewell{trace, "parent freed"};
    co_await child;
    trace->push_back("parent went on");
}

Task Join(Trace* trace, TaskSlot other) {
    co_await other;
    trace->push_back("joined");
}

Task RunThenWait(Trace* trace, Action action) {
    const Farewell farewell{trace, "freed"};
    action();
    trace->push_back("ran on");
    co_await NextFrame();
    trace->push_back("resumed");
}

TaskOf<int> Half(int number) {
    co_await NextFrame();
    if (number % 2) throw std::runtime_error("odd");
    co_return number / 2;
}

Task HalveUntilItFails(Trace* trace, int number) {
    // 12 gives 6 and then 3; halving 3 throws, which is the only way out of the loop.
    for (;;) trace->push_back(std::to_string(number = co_await Half(number)));
}

Task NoteEachPhase(Trace* trace) {
    const auto note = [&](const char* phase) { trace->push_back(phase + std::to_string(Time().frame)); };
    co_await Until([] { return true; });
    note("at once ");
    co_await NextFixedStep();
    note("fixed ");
    co_await EndOfFrame();
    note("end ");
    // Asked for at the end of a frame, so it waits for the end of the next one.
    co_await EndOfFrame();
    note("end ");
    co_await NextFrame();
    note("frame ");
}

class Tasks : public testing::Test {
protected:
    Trace trace;
    Stage stage;
    Component& owner = stage.Add<Component>();
};

TEST_F(Tasks, EachWaitEndsInItsOwnPhase) {
    owner.Start(NoteEachPhase(&trace));
    stage.RunFrames(5);
    EXPECT_THAT(trace, ElementsAre("at once 0", "fixed 1", "end 1", "end 2", "frame 3"));
}

TEST_F(Tasks, SecondsFollowGameTime) {
    const TaskSlot task = owner.Start(Sleep(&trace, "task", 1));
    // 44 frames fall just short of 1 s and 5 s at scale 0 add nothing, so a single further frame
    // completes the wait.
    stage.RunFrames(44);
    SetTimeScale(0);
    stage.Run(5s);
    EXPECT_TRUE(task.IsRunning());
    SetTimeScale(1);
    stage.Step();
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, ATaskThatEndsItselfRunsOnToItsNextWait) {
    TaskSlot slot;
    // Destruction has to come last: the owner can be activated again after the first two ways, but
    // not after this one.
    const Action ways[] = {[&] { slot.Stop(); }, [&] { owner.Owner().SetActive(false); },
                           [&] { owner.Owner().Destroy(); }};
    for (const Action& way : ways) {
        trace.clear();
        owner.Owner().SetActive(true);
        owner.Restart(slot, Nest(&trace, RunThenWait(&trace, way)));
        stage.RunFrames(2);
        // `ran on` shows that ending a task does not cut it off before its next wait; `resumed`
        // must not appear.
        EXPECT_THAT(trace, testing::UnorderedElementsAre("ran on", "freed", "parent freed"));
    }
}

TEST_F(Tasks, ATaskMayRestartItsOwnSlot) {
    TaskSlot slot;
    owner.Restart(slot, RunThenWait(&trace, [&] { owner.Restart(slot, Sleep(&trace, "second", 1)); }));
    stage.RunFrames(2);
    EXPECT_THAT(trace, ElementsAre("ran on", "freed"));
    EXPECT_TRUE(slot.IsRunning());
}

TEST_F(Tasks, DestroyingTheOwnerEndsItsTasksAndReleasesThoseWhoWaitForThem) {
    auto& doomed = stage.Add<Component>();
    // The sleeper never wakes, but its end still releases the task that waits on the other owner.
    owner.Start(Join(&trace, doomed.Start(Sleep(&trace, "task", 1))));
    doomed.Owner().Destroy();
    stage.Run(2s);
    EXPECT_THAT(trace, ElementsAre("task freed", "joined"));
}

TEST_F(Tasks, AStartedTaskOutlivesTheOneThatWaitsForIt) {
    const TaskSlot child = owner.Start(Sleep(&trace, "child", 1));
    // Stopping one task that waits leaves the child running for the other.
    owner.Start(Join(&trace, child)).Stop();
    owner.Start(Join(&trace, child));
    stage.Run(1s);
    EXPECT_THAT(trace, ElementsAre("child woke", "child freed", "joined"));
}

TEST_F(Tasks, ResultsAndExceptionsGoToTheParentAndHarmNoOtherTask) {
    owner.Start(HalveUntilItFails(&trace, 12));
    owner.Start(Sleep(&trace, "other", 1));
    stage.Run(1s);
    EXPECT_THAT(trace, ElementsAre("6", "3", "other woke", "other freed"));
    EXPECT_THAT(stage.TakeEscaped(), ElementsAre("odd"));
}

TEST_F(Tasks, NothingStartsOnAnInactiveObject) {
    owner.Owner().SetActive(false);
    EXPECT_FALSE(owner.Start(RunThenWait(&trace, [] {})).IsRunning());
    EXPECT_THAT(trace, ElementsAre());
}

}  // namespace
}  // namespace engine
