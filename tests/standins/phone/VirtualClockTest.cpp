/*
 * Advances a clock by 162,000 frames of 1/45 second, which a float cannot hold exactly, and
 * expects exactly one hour, with local time 90 minutes behind.
 */
#include <gtest/gtest.h>

#include "standins/phone/VirtualClock.h"

namespace standins {
namespace {

using namespace std::chrono_literals;

TEST(VirtualClock, AnHourOfFramesDoesNotDrift) {
    VirtualClock clock(VirtualClock::START, -90min);
    for (int frame = 0; frame < 45 * 3600; ++frame) clock.Advance(1.0f / 45);
    EXPECT_EQ(clock.UtcNow(), VirtualClock::START + 1h);
    EXPECT_EQ(clock.ToLocal(clock.UtcNow()), VirtualClock::START - 30min);
}

}  // namespace
}  // namespace standins
