#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

namespace headset {

/// Lets other threads call into an object for as long as it lives. As the object's last member it is the
/// first to be destroyed: it then waits for the calls that are under way, and turns away all later ones.
class CallbackGate {
public:
    CallbackGate() = default;
    ~CallbackGate();

    CallbackGate(const CallbackGate&) = delete;
    CallbackGate& operator=(const CallbackGate&) = delete;

    /// The work as a callable that anyone may keep, and that does nothing once the gate has gone. Such calls
    /// may nest and overlap; they must not wait for the thread that destroys the gate.
    template <class Work>
    auto Guard(Work work) const {
        return [state = state, work = std::move(work)](const auto&... arguments) {
            if (const Visit visit(*state); visit.isAdmitted) work(arguments...);
        };
    }

    template <class Owner, class Method>
    auto Guard(Owner& owner, Method method) const {
        return Guard([&owner, method](const auto&... arguments) { (owner.*method)(arguments...); });
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable emptied;
        int visitors = 0;
        bool isOpen = true;
    };

    struct Visit {
        explicit Visit(State& state);
        ~Visit();

        State& state;
        bool isAdmitted;
    };

    const std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace headset
