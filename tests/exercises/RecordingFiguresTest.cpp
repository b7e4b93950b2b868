/*
 * Checks how a recording is turned into what is shown, stored and exported. Readings become whole
 * percents, graph heights and rows of text, and the position of the scrolled view becomes two time
 * labels and a range of samples to draw. Tables of edge values carry most tests, because stored
 * numbers and drag positions may lie far outside the usual range.
 */
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "exercises/braintracker/RecordingFigures.h"

namespace exercises {
namespace {

TEST(RecordingFigures, AveragesAreWholePercentsInSinglePrecisionWithHalvesToEven) {
    // Ties go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. NaN gives 0, and a value
    // too large for an int is held at a thousand million.
    const std::pair<float, int> cases[] = {
        {0.125f, 12},
        {0.375f, 38},
        {0.3f, 30},
        {1, 100},
        {0, 0},
        {-0.125f, -12},
        // 0.165 is a little above it, but its hundredfold in single precision is 16.5 exactly.
        {0.165f, 16},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {1e30f, 1'000'000'000},
    };
    for (const auto& [fraction, percent] : cases) EXPECT_EQ(WholePercent(fraction), percent) << fraction;
}

TEST(RecordingFigures, HeartRateAndSpo2MapToHeightsOfTheGraph) {
    // A stored recording from the server may hold any whole number.
    const std::pair<int, float> heartRates[] = {{0, 0},   {60, 0},  {72, 0.0857f}, {73, 0.0929f}, {130, 0.5f},
                                                {200, 1}, {250, 1}, {INT_MIN, 0},  {INT_MAX, 1}};
    for (const auto& [rate, height] : heartRates) EXPECT_NEAR(HeartRateHeight(rate), height, 1e-4) << rate;
    // The scale bends at 90: the 20 points from 70 to 90 share the lower 0.4 of the graph, and the
    // 10 points above share the other 0.6, so 95 gives 0.4 + 0.3 = 0.7.
    const std::pair<int, float> saturations[] = {{0, 0},     {65, 0},    {70, 0},  {80, 0.2f},
                                                 {90, 0.4f}, {95, 0.7f}, {100, 1}, {120, 1}};
    for (const auto& [percent, height] : saturations)
        EXPECT_NEAR(Spo2Height(percent), height, 1e-6) << percent;
}

TEST(RecordingFigures, TheStoredTextHasARowPerSecondWithoutHeaderOrTrailingMark) {
    // The series holds one list per channel, while the text holds one row per second, so the lists
    // are transposed: the first entry of each makes up the first row.
    const MentalStateSeries series{{{ThreeDecimals(0.523f), ThreeDecimals(0.54f)},
                                    {ThreeDecimals(0.61f), ThreeDecimals(0.5975f)},
                                    {ThreeDecimals(0.347f), ThreeDecimals(0.3524f)},
                                    {"72", "73"},
                                    {"97", "97"}}};
    EXPECT_EQ(RecordedStateText(series), "0.523,0.610,0.347,72,97|0.540,0.598,0.352,73,97");
    EXPECT_EQ(RecordedStateText({}), "");
    EXPECT_EQ(ThreeDecimals(0), "0.000");
    EXPECT_EQ(ThreeDecimals(1), "1.000");
}

TEST(RecordingFigures, TheExportIsNamedAfterItsTimeInUtc) {
    using namespace std::chrono;
    // The 900 ms must be dropped, not rounded up to the next second.
    const platform::DateTime time = sys_days(year(2026) / 3 / 4) + 9h + 5min + 7s + 900ms;
    EXPECT_EQ(ExportName(time), "MentalStates_2026-03-04_09:05:07");
}

TEST(RecordingFigures, TheMarkersShowTheTimesUnderTheEdgesOfTheView) {
    // The view spans 60 seconds, so the left edge is position x (samples - 60): for 150 samples at
    // 0.5 that is 45, or 00:45. Minutes run on past 59, hence 119:00.
    const struct {
        int samples;
        float position;
        TimeMarkers markers;
    } cases[] = {
        {45, 0, {"00:00", "00:45"}},
        // A short recording does not scroll, wherever its view is said to be.
        {45, 1, {"00:00", "00:45"}},
        {0, 0.5f, {"00:00", "00:00"}},
        {60, 1, {"00:00", "01:00"}},
        {150, 0, {"00:00", "01:00"}},
        {150, 0.5f, {"00:45", "01:45"}},
        {150, 1, {"01:30", "02:30"}},
        // Dragged beyond either end.
        {150, -0.2f, {"00:00", "01:00"}},
        {150, 1.3f, {"01:30", "02:30"}},
        {7200, 1, {"119:00", "120:00"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(MarkersAt(each.samples, each.position), each.markers)
            << each.samples << " " << each.position;
    }
}

TEST(RecordingFigures, AScrolledViewDrawsOnlyTheSecondsInSight) {
    // Two more seconds are drawn on each side of the view where they exist. For 7200 samples at
    // 0.5 the view is 3570 to 3630, so the window is 3568 to 3632. A NaN position counts as the
    // start.
    const struct {
        int samples;
        float position;
        SampleWindow window;
    } cases[] = {
        {0, 0, {0, 0}},          {45, 0.7f, {0, 45}},
        {60, 0, {0, 60}},        {150, 0, {0, 62}},
        {150, 1, {88, 150}},     {7200, 0.5f, {3568, 3632}},
        {7200, 1, {7138, 7200}}, {7200, std::nanf(""), {0, 62}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(WindowAt(each.samples, each.position), each.window) << each.samples << " " << each.position;
    }
}

}  // namespace
}  // namespace exercises
