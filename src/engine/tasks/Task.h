#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

class Strand;

namespace detail {

/// Makes `coroutine` the next thing that the strand runs.
void ContinueWith(Strand& strand, std::coroutine_handle<> coroutine);

struct PromiseBase {
    Strand* strand = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always final_suspend() noexcept {
        ContinueWith(*strand, parent);
        return {};
    }
};

template <class Result>
struct Promise : PromiseBase {
    std::optional<Result> result;
    void return_value(Result value) { result = std::move(value); }
    Result TakeResult() { return std::move(*result); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void TakeResult() {}
};

}  // namespace detail

/// A coroutine that has not begun. Hand it to `Component::Start`, or `co_await` it inside another task: it
/// then stops with that task, and its result or exception goes to it.
///
/// Write a task as a named function with by-value parameters, never as a capturing lambda. And g++ 12 frees
/// twice an aggregate or lambda that owns memory when it is written inside a `co_await` expression: make
/// it a named local first. It also miscompiles `if (co_await ...)` in a task that has no local variable.
template <class Result>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : detail::Promise<Result> {
        TaskOf get_return_object() {
            return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };

    TaskOf(TaskOf&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    TaskOf& operator=(TaskOf&&) = delete;

    ~TaskOf() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }

    template <class ParentPromise>
    void await_suspend(std::coroutine_handle<ParentPromise> parent) {
        coroutine.promise().parent = parent;
        BeginOn(*parent.promise().strand);
    }

    Result await_resume() {
        if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
        return coroutine.promise().TakeResult();
    }

private:
    friend class Strand;

    explicit TaskOf(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    void BeginOn(Strand& strand) {
        coroutine.promise().strand = &strand;
        detail::ContinueWith(strand, coroutine);
    }

    std::coroutine_handle<promise_type> coroutine;
};

using Task = TaskOf<void>;

}  // namespace engine
