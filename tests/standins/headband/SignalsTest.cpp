/*
 * Samples the signal functions at whole seconds over many seeds and checks their range, their pace
 * and their trend. Into builds the moment, and Mean averages one signal over a span, so that noise
 * in single samples does not decide a test.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "standins/headband/Signals.h"

namespace standins::signals {
namespace {

constexpr std::uint32_t SEEDS = 20;

Moment Into(std::uint32_t seed, double seconds) {
    return {.seed = seed, .time = 50 + seconds, .worn = 20 + seconds, .recorded = seconds};
}

// Has the same signature as the mental states, so Mean can take either through its function
// pointer.
float LowBands(const Moment& at) {
    const Bands shares = BandShares(at, 0);
    return shares[0] + shares[1];
}

float Mean(float (*signal)(const Moment&), std::uint32_t seed, int from, int seconds) {
    float sum = 0;
    for (int i = 0; i < seconds; ++i) sum += signal(Into(seed, from + i));
    return sum / seconds;
}

TEST(Signals, MentalStatesDriftSlowlyInThousandths) {
    for (const auto state : {Attention, Relaxation, Workload}) {
        for (int second = 0; second < 900; ++second) {
            const float value = state(Into(1, second));
            ASSERT_TRUE(value > 0 && value < 1) << value;
            ASSERT_NEAR(value * 1000, std::round(value * 1000), 1e-3);
            ASSERT_NEAR(value, state(Into(1, second + 1)), 0.1);
        }
    }
}

TEST(Signals, RelaxationAndTheLowBandsRiseDuringARecording) {
    for (std::uint32_t seed = 0; seed < SEEDS; ++seed)
        for (const auto signal : {Relaxation, LowBands})
            EXPECT_GT(Mean(signal, seed, 200, 100), Mean(signal, seed, 0, 40)) << seed;
}

/// The adaptive modes lower their beat when a ten-second mean exceeds the one before by a tenth.
TEST(Signals, TheLowBandsSwellEnoughToLeadTheAdaptiveModes) {
    for (std::uint32_t seed = 0; seed < SEEDS; ++seed) {
        int steps = 0;
        // Each comparison that holds adds one. The first sets seconds 10 to 19 against 0 to 9, and
        // there are 17 in all, of which 2 to 9 must be rises.
        for (int second = 10; second < 180; second += 10)
            steps += Mean(LowBands, seed, second, 10) > 1.1f * Mean(LowBands, seed, second - 10, 10);
        EXPECT_GE(steps, 2) << seed;
        EXPECT_LE(steps, 9) << seed;
    }
}

}  // namespace
}  // namespace standins::signals
