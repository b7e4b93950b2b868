/*
 * Runs a root task, and the coroutines handed over through `ContinueWith`, as one line of
 * execution. A suspended coroutine leaves either `next`, which `Run` resumes, or a wait, which
 * `ResumeIfDue` turns into `next` once it is over.
 */
#include "engine/tasks/Strand.h"

#include "engine/Guard.h"
#include "engine/Time.h"

namespace engine {

void detail::ContinueWith(Strand& strand, std::coroutine_handle<> coroutine) {
    strand.next = coroutine;
}

Strand::Strand(Task task) : root(std::move(task)) {
    root->BeginOn(*this);
}

void Strand::Run() {
    executing = true;
    while (next && !ended) std::exchange(next, nullptr).resume();
    executing = false;

    if (root && root->coroutine.done()) {
        Finish();
    } else if (ended) {
        Stop();
    }
}

void Strand::Stop() {
    ended = true;
    // A coroutine must not be destroyed while it runs, so `Run` calls this again once control is
    // back.
    if (executing) return;
    waiting.reset();
    root.reset();
}

void Strand::Finish() {
    Guarded([this] { root->await_resume(); });
    Stop();
    for (const auto& weakWaiter : std::exchange(waiters, {})) {
        if (const auto waiter = weakWaiter.lock()) waiter->ResumeIfDue();
    }
}

void Strand::WaitFor(WaitPhase phase, std::function<bool()> isOver, std::coroutine_handle<> waiter) {
    waiting = Waiting{phase, std::move(isOver), waiter, Time().frame};
}

bool Strand::WaitsIn(WaitPhase phase) const {
    if (!waiting || waiting->phase != phase) return false;
    // A frame wait that began in frame 7 is not due before frame 8.
    return phase != WaitPhase::Frame || waiting->sinceFrame < Time().frame;
}

void Strand::ResumeIfDue() {
    if (!waiting) return;
    if (IsWaitOver()) {
        next = waiting->coroutine;
        waiting.reset();
    }
    // Needed even if the wait goes on: it clears `executing` and cleans up when the condition
    // ended the task.
    Run();
}

bool Strand::IsWaitOver() {
    // A condition is part of its task: it may throw, or stop the task.
    executing = true;
    try {
        return !waiting->isOver || waiting->isOver();
    } catch (...) {
        ReportEscaped(std::current_exception());
        ended = true;
        return false;
    }
}

}  // namespace engine
