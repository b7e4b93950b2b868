/*
 * Checks time formatting and the shrinking of a long series of floats towards a given length.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "foundation/helpers/SystemHelper.h"

namespace foundation {
namespace {

// Each value equals its index, so an average tells which block it came from.
std::vector<float> Ramp(int count) {
    std::vector<float> values(count);
    std::iota(values.begin(), values.end(), 0.0f);
    return values;
}

TEST(SystemHelper, WritesTimes) {
    using namespace std::chrono;
    EXPECT_EQ(SystemHelper::DateTimeToString(sys_days{2026y / 3 / 4} + 17h + 5min + 9s),
              "2026-03-04T17:05:09Z");
    // Whole seconds are cut, not rounded up to 60:00.
    EXPECT_EQ(SystemHelper::FormatTimeElapsed_mmss(3599.9f), "59:59");
    EXPECT_EQ(SystemHelper::FormatTimeElapsed_mmss(6000), "100:00");
}

TEST(SystemHelper, ResamplingAveragesBlocksAndKeepsTheEndsAndTheMarkedValue) {
    const std::vector<float> resampled = SystemHelper::ResampleValues(Ramp(600), 50, 125);
    ASSERT_EQ(resampled.size(), 50u);
    EXPECT_EQ(resampled[0], 0);
    // 600 / 50 gives blocks of 12, and 12 to 23 average 17.5.
    EXPECT_EQ(resampled[1], 17.5f);
    // The block from 120 to 131 would average 125.5, but the marked 125 wins.
    EXPECT_EQ(resampled[10], 125);
    EXPECT_EQ(resampled[48], 581.5f);
    EXPECT_EQ(resampled[49], 599);

    EXPECT_EQ(SystemHelper::ResampleValues(Ramp(60), 50, 0).size(), 29u);
    EXPECT_EQ(SystemHelper::ResampleValues(Ramp(50), 50, 0), Ramp(50));
}

}  // namespace
}  // namespace foundation
