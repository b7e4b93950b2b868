#pragma once

#include <atomic>
#include <chrono>

#include "platform/Clock.h"

namespace standins {

/// A calendar that moves only when it is told to, so that a run repeats exactly.
class VirtualClock : public platform::Clock {
public:
    /// A Monday morning.
    static constexpr platform::DateTime START =
        std::chrono::sys_days(std::chrono::year(2025) / 3 / 10) + std::chrono::hours(9);

    explicit VirtualClock(platform::DateTime utc = START, std::chrono::minutes utcOffset = {});

    platform::DateTime UtcNow() const override;
    platform::DateTime ToLocal(platform::DateTime utc) const override { return utc + utcOffset.load(); }

    void Advance(double seconds);
    void SetUtcNow(platform::DateTime utc) { now = utc; }
    void SetUtcOffset(std::chrono::minutes offset) { utcOffset = offset; }

private:
    /// Finer than `DateTime`, because a frame is no whole number of milliseconds.
    std::atomic<std::chrono::sys_time<std::chrono::nanoseconds>> now;
    std::atomic<std::chrono::minutes> utcOffset;
};

}  // namespace standins
