/*
 * Adds up frame time and runs a step whenever a period fills.
 */
#include "exercises/session/Tick.h"

namespace exercises {

bool Tick::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed < period) return false;
    // Keeps the remainder: with a period of 1, an elapsed 1.3 leaves 0.3.
    elapsed -= period;
    return true;
}

Task RunEvery(float periodSeconds, std::function<bool()> runs, Action step) {
    Tick tick(periodSeconds);
    while (true) {
        co_await NextFrame();
        // The order matters, as `Advance` adds the time when it is asked.
        if (runs() && tick.Advance(FrameTime())) step();
    }
}

}  // namespace exercises
