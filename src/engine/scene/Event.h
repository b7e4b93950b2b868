#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/Guard.h"
#include "engine/scene/Ref.h"

namespace engine {

using Action = std::function<void()>;

/// A list of listeners, each of which ends with the component or object that added it.
template <class... Arguments>
class Event {
public:
    void Add(const Referent& owner, std::function<void(Arguments...)> listener) {
        std::erase_if(listeners, [](const Listener& old) { return old.life.expired(); });
        listeners.push_back({&owner, owner.Life(), std::move(listener)});
    }

    /// Calls a method of the owner: with the `bound` arguments first, then the event's if it takes them.
    template <class Owner, class Method, class... Bound>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method, Bound... bound) {
        Add(owner, [&owner, method, bound...]([[maybe_unused]] Arguments... arguments) {
            if constexpr (std::is_invocable_v<Method, Owner&, Bound..., Arguments...>) {
                (owner.*method)(bound..., arguments...);
            } else {
                (owner.*method)(bound...);
            }
        });
    }

    /// Every listener that this owner added.
    void Remove(const Referent& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == &owner; });
    }

    void Clear() { listeners.clear(); }

    /// Calls the listeners of this moment, in order, whatever they add or remove. One that throws is
    /// logged, and the others still run.
    void Raise(Arguments... arguments) const {
        for (const Listener& listener : std::vector(listeners)) {
            if (!listener.life.expired()) Guarded([&] { listener.call(arguments...); });
        }
    }

private:
    struct Listener {
        const Referent* owner;
        std::weak_ptr<const void> life;
        std::function<void(Arguments...)> call;
    };

    std::vector<Listener> listeners;
};

}  // namespace engine
