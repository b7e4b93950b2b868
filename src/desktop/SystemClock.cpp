/*
 * Reads the system clock in milliseconds and shifts UTC by the zone's offset at that moment.
 */
#include "desktop/SystemClock.h"

#include <ctime>

namespace desktop {

platform::DateTime SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

platform::DateTime SystemClock::ToLocal(platform::DateTime utc) const {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc).time_since_epoch().count();
    std::tm local{};
    // `localtime_r` need not look at TZ itself.
    tzset();
    localtime_r(&seconds, &local);
    // With an offset of 3600, 12:00 becomes 13:00.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace desktop
