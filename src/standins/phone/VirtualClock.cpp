/*
 * Holds simulated time in nanoseconds and rounds it to milliseconds only on reading, so that the
 * fractions in successive steps still add up.
 */
#include "standins/phone/VirtualClock.h"

namespace standins {

VirtualClock::VirtualClock(platform::DateTime utc, std::chrono::minutes utcOffset)
    : now(utc), utcOffset(utcOffset) {}

platform::DateTime VirtualClock::UtcNow() const {
    return std::chrono::round<std::chrono::milliseconds>(now.load());
}

void VirtualClock::Advance(double seconds) {
    now = now.load() + std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace standins
