/*
 * Holds the arithmetic behind the summary: percentages and graph heights, the text of the samples,
 * and the time markers and sample window for a scroll position. The functions keep no state, and
 * they bound odd input, such as a position that is not a number, before it reaches a conversion to
 * int or an index.
 */
#include "exercises/braintracker/RecordingFigures.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Curve.h"
#include "exercises/braintracker/BrainTracker_SummaryPanel.h"
#include "formats/TimeText.h"
#include "foundation/helpers/SystemHelper.h"

namespace exercises {
namespace {

using Panel = BrainTracker_SummaryPanel;
constexpr int MIN_HEARTRATE = Panel::MIN_HEARTRATE;
constexpr int MAX_HEARTRATE = Panel::MAX_HEARTRATE;
constexpr auto SPO2_FLOOR = static_cast<float>(Panel::SIGNIFICANT1_SPO2);
constexpr auto SPO2_KNEE = static_cast<float>(Panel::SIGNIFICANT2_SPO2);
constexpr auto SPO2_TOP = static_cast<float>(Panel::SIGNIFICANT3_SPO2);
/// The height of the knee.
constexpr float SPO2_KNEE_HEIGHT = Panel::SIGNIFICANT4_SPO2;
constexpr int SECONDS_IN_VIEW = BrainTracker_SummaryPanel_Graph::MAX_SAMPLESIZE_IN_VIEW;

std::string Elapsed(float seconds) {
    return foundation::SystemHelper::FormatTimeElapsed_mmss(seconds);
}

/// The scroll position, from 0 to 1; one that is not a number is the start.
float Position(float position) {
    return std::isnan(position) ? 0 : std::clamp(position, 0.0f, 1.0f);
}

}  // namespace

int WholePercent(float fraction) {
    constexpr double LIMIT = 1e9;
    const float percent = fraction * 100.0f;
    if (std::isnan(percent)) return 0;
    // Clamped first, because converting a float beyond the range of int is undefined. In the
    // default rounding mode halves go to the even number, so 0.625 gives 62.
    return static_cast<int>(std::nearbyint(std::clamp<double>(percent, -LIMIT, LIMIT)));
}

float HeartRateHeight(int beatsPerMinute) {
    // In floating point: a stored rate may be any whole number, and the difference must not overflow.
    return Clamp01((static_cast<float>(beatsPerMinute) - MIN_HEARTRATE) / (MAX_HEARTRATE - MIN_HEARTRATE));
}

float Spo2Height(int percent) {
    const auto value = static_cast<float>(percent);
    // Two straight pieces meet at 90 percent, at height 0.4, and the upper one is steeper: 80
    // gives 0.2 and 95 gives 0.7.
    if (value < SPO2_KNEE) return Clamp01((value - SPO2_FLOOR) / (SPO2_KNEE - SPO2_FLOOR) * SPO2_KNEE_HEIGHT);
    return Clamp01((value - SPO2_KNEE) / (SPO2_TOP - SPO2_KNEE) * (1 - SPO2_KNEE_HEIGHT) + SPO2_KNEE_HEIGHT);
}

std::string ThreeDecimals(float value) {
    return fmt::format("{:.3f}", value);
}

std::string RecordedStateText(const MentalStateSeries& series) {
    std::string text;
    const std::size_t rows = series[0].size();
    for (std::size_t row = 0; row < rows; ++row) {
        if (row > 0) text += '|';
        for (std::size_t field = 0; field < series.size(); ++field) {
            if (field > 0) text += ',';
            // A series that is shorter than the first leaves its field empty but keeps the comma,
            // so the later fields stay in their columns.
            if (row < series[field].size()) text += series[field][row];
        }
    }
    return text;
}

std::string ExportName(platform::DateTime utc) {
    return "MentalStates_" + formats::FormatDateTime(utc, "yyyy-MM-dd_HH:mm:ss");
}

TimeMarkers MarkersAt(int sampleCount, float position) {
    const float scrolled = Position(position);
    // 120 samples scrolled halfway have 60 beyond the view, so the markers stand at 30 and 90
    // seconds.
    const int inView = std::min(sampleCount, SECONDS_IN_VIEW);
    const auto beyondView = static_cast<float>(sampleCount - inView);
    // A short recording does not scroll, so its left edge stays at the start.
    return {Elapsed(scrolled * beyondView), Elapsed(beyondView * scrolled + static_cast<float>(inView))};
}

SampleWindow WindowAt(int sampleCount, float position) {
    if (sampleCount <= SECONDS_IN_VIEW) return {0, std::max(sampleCount, 0)};
    const double shown = static_cast<double>(SECONDS_IN_VIEW) / sampleCount;
    const double left = Position(position) * (1 - shown);
    const double lastIndex = sampleCount - 1;
    // One sample more on each side lets the line run past the edges of the view. For 120 samples
    // at 0.5 the view covers indexes 29.75 to 89.25, which gives 28 to 91 and, with the end
    // exclusive, {28, 92}.
    const int first = static_cast<int>(std::floor(left * lastIndex)) - 1;
    const int last = static_cast<int>(std::ceil((left + shown) * lastIndex)) + 1;
    return {std::max(first, 0), std::min(last + 1, sampleCount)};
}

}  // namespace exercises
