/*
 * A slot locks its weak reference before each use, and a strand that is gone counts as not
 * running.
 */
#include "engine/tasks/TaskSlot.h"

#include "engine/tasks/Strand.h"

namespace engine {

bool TaskSlot::IsRunning() const {
    const auto task = strand.lock();
    return task && !task->HasEnded();
}

void TaskSlot::Stop() const {
    if (const auto task = strand.lock()) task->Stop();
}

void TaskSlot::Join(Strand& waitingStrand, std::coroutine_handle<> waiter) const {
    waitingStrand.WaitFor(
        WaitPhase::Frame, [slot = *this] { return !slot.IsRunning(); }, waiter);
    // `await_ready` has just found the task running, so the lock gives a strand.
    strand.lock()->ResumeWhenDone(waitingStrand);
}

}  // namespace engine
