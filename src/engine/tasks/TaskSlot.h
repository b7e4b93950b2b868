#pragma once

#include <coroutine>
#include <memory>

#include "engine/tasks/Task.h"

namespace engine {

/// Names a started task, or none. It does not own the task: the component does. Awaiting it waits until
/// the task has ended or was stopped.
class TaskSlot {
public:
    TaskSlot() = default;
    explicit TaskSlot(const std::shared_ptr<Strand>& strand) : strand(strand) {}

    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Join(*waiter.promise().strand, waiter);
    }

private:
    void Join(Strand& waitingStrand, std::coroutine_handle<> waiter) const;

    std::weak_ptr<Strand> strand;
};

}  // namespace engine
