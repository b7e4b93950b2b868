#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

/// Listeners that one thread may change while another calls them. No lock is held during a call.

namespace headset {

template <class... Arguments>
using Callback = std::function<void(const Arguments&...)>;

/// Holds one listener, or none.
template <class Listener>
class ListenerSlot {
public:
    void Set(Listener replacement) {
        const std::scoped_lock lock(mutex);
        listener = std::move(replacement);
    }

    /// Returns whether anyone listened.
    bool Call(const auto&... arguments) const {
        const Listener current = Copy();
        if (current) current(arguments...);
        return current != nullptr;
    }

    /// Takes the listener out first, so that it runs at most once.
    void CallOnce(const auto&... arguments) {
        if (const Listener taken = Take()) taken(arguments...);
    }

private:
    Listener Copy() const {
        const std::scoped_lock lock(mutex);
        return listener;
    }

    Listener Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(listener, nullptr);
    }

    mutable std::mutex mutex;
    Listener listener;
};

/// Holds any number of listeners, and calls them in the order in which they were added.
template <class Listener>
class ListenerList {
public:
    void Add(Listener listener) {
        const std::scoped_lock lock(mutex);
        listeners.push_back(std::move(listener));
    }

    void Call(const auto&... arguments) const {
        for (const Listener& listener : Copy()) listener(arguments...);
    }

    /// Takes the listeners out first, so that each runs at most once.
    void CallOnce(const auto&... arguments) {
        for (const Listener& listener : Take()) listener(arguments...);
    }

private:
    std::vector<Listener> Copy() const {
        const std::scoped_lock lock(mutex);
        return listeners;
    }

    std::vector<Listener> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(listeners, {});
    }

    mutable std::mutex mutex;
    std::vector<Listener> listeners;
};

/// The operation that fills one slot of a singleton, so that a class can list many of them as a table.
template <class Singleton, class Listener>
class Assigner {
public:
    constexpr explicit Assigner(ListenerSlot<Listener> Singleton::*slot) : slot(slot) {}

    void operator()(Listener listener) const { (Singleton::getInstance().*slot).Set(std::move(listener)); }

private:
    ListenerSlot<Listener> Singleton::*slot;
};

}  // namespace headset
