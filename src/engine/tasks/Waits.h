#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>

#include "engine/tasks/Task.h"

namespace engine {

enum class WaitPhase { FixedStep, Frame, EndOfFrame };

/// Whether a clock has reached a moment, forgiving the rounding of a sum of frame times.
inline bool IsDue(double moment, double now) {
    return now >= moment - 1e-5;
}

/// Something a task can `co_await`: a phase of the frame, and what must be true by then.
class [[nodiscard]] Wait {
public:
    explicit Wait(WaitPhase phase, std::function<bool()> isOver = {}, bool mayEndAtOnce = false)
        : phase(phase), isOver(std::move(isOver)), mayEndAtOnce(mayEndAtOnce) {}

    bool await_ready() const { return mayEndAtOnce && isOver(); }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Suspend(*waiter.promise().strand, waiter);
    }

private:
    void Suspend(Strand& strand, std::coroutine_handle<> waiter) const;

    WaitPhase phase;
    std::function<bool()> isOver;
    bool mayEndAtOnce;
};

inline Wait NextFrame() {
    return Wait(WaitPhase::Frame);
}

/// After this frame's drawing, or the next frame's when that has passed.
inline Wait EndOfFrame() {
    return Wait(WaitPhase::EndOfFrame);
}

inline Wait NextFixedStep() {
    return Wait(WaitPhase::FixedStep);
}

/// Game time, and at least until the next frame.
Wait Seconds(float seconds);
/// The same in real time, which the time scale does not touch.
Wait UnscaledSeconds(float seconds);

/// Looks now, and then once a frame.
template <class Condition>
Wait Until(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "g++ 12 would free this lambda's captures twice: name it, or capture by reference");
    return Wait(WaitPhase::Frame, std::forward<Condition>(condition), true);
}

}  // namespace engine
