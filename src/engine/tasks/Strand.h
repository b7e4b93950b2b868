#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {

/// A started task with the tasks nested in it. Coroutines never resume one another: each names its
/// successor and suspends, and `Run` goes on unless the strand was stopped meanwhile.
class Strand : public std::enable_shared_from_this<Strand> {
public:
    explicit Strand(Task task);

    /// Up to the next wait.
    void Run();
    /// Frees the coroutines now, or when they suspend if this is called from inside them.
    void Stop();
    bool HasEnded() const { return ended; }

    void WaitFor(WaitPhase phase, std::function<bool()> isOver, std::coroutine_handle<> waiter);
    bool WaitsIn(WaitPhase phase) const;
    void ResumeIfDue();
    /// Spares `waiter` the frame that it would take to notice this strand's end.
    void ResumeWhenDone(Strand& waiter) { waiters.push_back(waiter.weak_from_this()); }

private:
    friend void detail::ContinueWith(Strand& strand, std::coroutine_handle<> coroutine);

    struct Waiting {
        WaitPhase phase;
        std::function<bool()> isOver;
        std::coroutine_handle<> coroutine;
        std::uint64_t sinceFrame;
    };

    bool IsWaitOver();
    void Finish();

    std::optional<Task> root;
    std::coroutine_handle<> next;
    std::optional<Waiting> waiting;
    std::vector<std::weak_ptr<Strand>> waiters;
    bool executing = false;
    bool ended = false;
};

}  // namespace engine
