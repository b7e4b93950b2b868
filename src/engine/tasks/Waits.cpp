/*
 * Passes waits on to the waiter's strand, and builds timed waits whose end is fixed when the
 * function is called, not when the wait is awaited.
 */
#include "engine/tasks/Waits.h"

#include "engine/Time.h"
#include "engine/tasks/Strand.h"

namespace engine {

void Wait::Suspend(Strand& strand, std::coroutine_handle<> waiter) const {
    strand.WaitFor(phase, isOver, waiter);
}

Wait Seconds(float seconds) {
    return Wait(WaitPhase::Frame, [end = Time().gameTime + seconds] { return IsDue(end, Time().gameTime); });
}

Wait UnscaledSeconds(float seconds) {
    return Wait(WaitPhase::Frame, [end = Time().realTime + seconds] { return IsDue(end, Time().realTime); });
}

}  // namespace engine
