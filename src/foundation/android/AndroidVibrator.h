#pragma once

#include <cstdint>
#include <vector>

namespace foundation {

/// Makes the phone vibrate.
class AndroidVibrator {
public:
    static void Vibrate(std::int64_t milliseconds);
    /// Pauses and pulses in turn, in milliseconds. `repeat` is the index to start again from, or -1.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
};

}  // namespace foundation
