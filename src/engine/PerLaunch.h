#pragma once

#include <functional>
#include <optional>

namespace engine {

/// Runs when the engine ends, after every object has gone; the latest first.
void AtEngineExit(std::function<void()> cleanUp);

/// A static value that is made on first use and ends with the engine, so that each launch in a process
/// starts afresh. The first use must be on the main thread. A static `Ref` or `Event` needs no such care.
template <class T>
class PerLaunch {
public:
    T& operator*() {
        if (!value) {
            value.emplace();
            AtEngineExit([this] { value.reset(); });
        }
        return *value;
    }

    T* operator->() { return &**this; }

private:
    std::optional<T> value;
};

}  // namespace engine
