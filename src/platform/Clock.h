#pragma once

#include <chrono>

namespace platform {

/// A date and a time of day, with no zone of its own.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The calendar on the wall. How much time a frame takes is the engine's business. Safe on any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime ToLocal(DateTime utc) const = 0;
};

}  // namespace platform
