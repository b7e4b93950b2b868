#include "exercises/session/Tick.h"

namespace exercises {

bool Tick::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed < period) return false;
    elapsed -= period;
    return true;
}

}  // namespace exercises
