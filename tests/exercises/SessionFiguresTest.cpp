/*
 * Checks the figures of a finished session and the verdicts drawn from them. ComputeFigures takes
 * attention and relaxation readings with a length in seconds and gives nothing when there is too
 * little to go on. Its result feeds JudgeMindfulness and AdviceIndex, which are tested here on
 * figures filled in by hand, so their limits can be hit exactly. The last tests cover the
 * mindfulness formula and the stored text.
 */
#include <climits>

#include <gtest/gtest.h>

#include "exercises/summary/SessionFigures.h"
#include "exercises/summary/SummaryPanel.h"
#include "exercises/summary/Verdicts.h"

namespace exercises {
namespace {

/// A slope with a bump on every third reading, so that smoothing shows.
std::vector<float> Ramp(int count, float from, float to) {
    // The slope stops one step short of `to`, because i never reaches count.
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(from + (to - from) * i / count + (i % 3 == 0 ? 0.05f : 0));
    return values;
}

TEST(SessionFigures, MatchAnOutsideCalculationInSinglePrecision) {
    // The expected values follow the order of the array built in the loop below. The length is the
    // smaller of the seconds and the readings less one, so 60 readings over 60 seconds give 59. A
    // time to enter of -1 goes with a total of 0: relaxation was never reached. The change in
    // mindfulness is its end value less 50, so -50 means an end value of 0. The first two rows
    // differ only in smoothing, which moves the times but not the averages.
    const struct {
        int readings, seconds;
        float attention[2], relaxation[2];
        bool smooth;
        std::array<int, 8> expected;
    } cases[] = {
        {200, 180, {0.6f, 0.9f}, {0.3f, 0.7f}, true, {180, 45, 129, 68, 18, 65, 65, 15}},
        {200, 180, {0.6f, 0.9f}, {0.3f, 0.7f}, false, {180, 41, 126, 68, 18, 65, 65, 15}},
        {60, 60, {0.5f, 0.5f}, {0.6f, 0.4f}, true, {59, -1, 0, 39, -11, 43, 39, -11}},
        // Fewer readings than seconds, readings beyond the caps, and the shortest session.
        {90, 300, {0.7f, 0.7f}, {0.4f, 0.6f}, true, {89, 46, 37, 17, -28, 60, 0, -50}},
        {120, 100, {1.1f, 1.5f}, {0.2f, 1.4f}, true, {100, 12, 88, 92, 42, 100, 92, 42}},
        {80, 6, {0.1f, 0.1f}, {0.5f, 0.5f}, true, {6, -1, 0, 52, 2, 11, 0, -50}},
    };
    for (const auto& [readings, seconds, attention, relaxation, smooth, expected] : cases) {
        const SessionFigures got =
            ComputeFigures(Ramp(readings, attention[0], attention[1]),
                           Ramp(readings, relaxation[0], relaxation[1]), seconds, smooth)
                .value();
        EXPECT_EQ((std::array{got.length, got.timeToEnterRelaxation, got.totalTimeInRelaxation,
                              got.avgRelaxationEnd, got.changeInRelaxation, got.avgAttentionEnd,
                              got.mindfulnessEnd, got.changeInMindfulness}),
                  expected);
    }
}

TEST(SessionFigures, HalvesRoundToTheEvenNeighbour) {
    for (const auto& [level, change] : {std::pair{0.125f, 12}, {0.375f, 38}}) {
        std::vector<float> readings(60, level);
        // The first five readings are the baseline. With them at 0 the change equals the level
        // itself, 12.5 or 37.5 percent, which is an exact tie.
        std::fill_n(readings.begin(), 5, 0);
        EXPECT_EQ(ComputeFigures(readings, readings, 60, false).value().changeInRelaxation, change);
    }
}

TEST(SessionFigures, NeedAMinuteOfReadingsAndMoreThanABaseline) {
    const std::vector<float> minute(60, 0.5f), less(59, 0.5f);
    EXPECT_FALSE(ComputeFigures(minute, less, 59, true));
    // Five seconds are no more than the baseline, so nothing would remain to compare with it; the
    // shortest length that works in the table above is 6.
    for (const int seconds : {INT_MIN, -1, 0, 5}) EXPECT_FALSE(ComputeFigures(minute, minute, seconds, true));
    EXPECT_TRUE(ComputeFigures(minute, minute, INT_MAX, true));
}

TEST(SessionFigures, AreJudgedByBands) {
    // Changes from -3 to 3 count as none. At -50 the word depends on attention instead, and the
    // value shown is attention less 50: 40 gives -10 and 60 gives 10. For advice 0 relaxation must
    // exceed 10, as exactly 10 gives 1, and a relaxation change of 0 is not yet a loss.
    const struct {
        int mindfulness;
        float relaxation;
        int attentionEnd;
        const char* word;
        int value, advice;
    } cases[] = {
        {4, 10.1f, 40, "UI_Increased", 4, 0},   {4, 10, 40, "UI_Increased", 4, 1},
        {3, 10.1f, 40, "UI_NoChange", 3, 1},    {-3, -1, 40, "UI_NoChange", -3, 2},
        {-4, 0, 40, "UI_Decreased", -4, 2},     {-49, -0.1f, 40, "UI_Decreased", -49, 3},
        {-50, 0, 40, "UI_NeedToFocus", -10, 2}, {-50, 0, 60, "UI_NeedToRelax", 10, 2},
    };
    for (const auto& [mindfulness, relaxation, attentionEnd, word, value, advice] : cases) {
        const SessionFigures figures{.relaxationChange = relaxation,
                                     .avgRelaxationEnd = 60,
                                     .avgAttentionEnd = attentionEnd,
                                     .changeInMindfulness = mindfulness};
        EXPECT_STREQ(JudgeMindfulness(figures).wordKey, word);
        EXPECT_EQ(JudgeMindfulness(figures).value, value);
        EXPECT_EQ(AdviceIndex(figures), advice) << word;
    }
}

TEST(SessionFigures, MindfulnessIsNegativeOutOfBalance) {
    // The size is the smaller of the two levels, and the sign tells whether they lie close
    // together: a gap of 0.14 keeps it positive, while 0.16 makes it negative.
    EXPECT_EQ(SummaryPanel::CalculateMindfulness(0.5f, 0.36f), 0.36f);
    EXPECT_EQ(SummaryPanel::CalculateMindfulness(0.5f, 0.34f), -0.34f);
    EXPECT_EQ(SummaryPanel::CalculateMindfulness(0.5f, 0.71f), -0.5f);
}

TEST(SessionFigures, ReadingsAreStoredWithThreeDecimals) {
    // Each reading becomes one row that pairs the two inputs by position, and the rows are joined
    // without a trailing mark.
    EXPECT_EQ(MentalStateText(std::array{0.5f, 1.0f}, std::array{0.25f, 0.0f}),
              "0.500,0.250,0|1.000,0.000,0");
}

}  // namespace
}  // namespace exercises
