/*
 * Feeds Tick lists of frame lengths and checks in which frames its period falls due.
 */
#include <vector>

#include <gtest/gtest.h>

#include "exercises/session/Tick.h"

namespace exercises {
namespace {

TEST(Tick, FallsDueAtMostOnceAFrameAndCarriesTheRest) {
    struct Case {
        float period;
        std::vector<float> frames;
        std::vector<bool> due;
    };
    // In the first case 0.75 + 0.5 = 1.25 falls due and carries 0.25, so the next 0.75 completes a
    // period exactly.
    const Case cases[] = {
        {1, {0.5f, 0.5f, 0.75f, 0.5f, 0.75f}, {false, true, false, true, true}},
        {1, {2.5f, 0.125f, 0.125f, 0.25f}, {true, true, false, true}},
        {10, {9, 2, 8, 1}, {false, true, false, true}},
    };
    for (const Case& each : cases) {
        Tick tick(each.period);
        std::vector<bool> due;
        for (const float frame : each.frames) due.push_back(tick.Advance(frame));
        EXPECT_EQ(due, each.due);
    }
}

}  // namespace
}  // namespace exercises
