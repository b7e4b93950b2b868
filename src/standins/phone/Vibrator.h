#pragma once

#include <cstdint>
#include <vector>

#include "platform/JavaBridge.h"

namespace standins {

struct Vibration {
    /// One duration, or a pattern of pauses and pulses.
    std::vector<std::int64_t> milliseconds;
    /// Where in the pattern to start again, or -1.
    int repeat = -1;

    bool operator==(const Vibration&) const = default;
};

/// A vibrator that notes what it is asked to do. Main thread only.
class Vibrator {
public:
    platform::JavaRef Service();

    std::vector<Vibration> vibrations;
};

}  // namespace standins
