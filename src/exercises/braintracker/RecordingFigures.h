#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Clock.h"

/// The arithmetic of the brain tracker's result page: figures, graph heights, the stored text of the samples
/// and the window of a graph that scrolls. Stored records and the server hold what these give, so the
/// formulas are fixed.
namespace exercises {

/// Attention, relaxation, workload, heart rate and SpO2, each a text per second as it is stored.
using MentalStateSeries = std::array<std::vector<std::string>, 5>;

/// A fraction in whole percent, computed in single precision; halves go to the even neighbour.
int WholePercent(float fraction);

/// From 0 at 60 beats a minute to 1 at 200.
float HeartRateHeight(int beatsPerMinute);
/// From 0 at 70 % to 0.4 at 90 % and 1 at 100 %.
float Spo2Height(int percent);

/// A reading as the stored text holds it: three decimals with a point.
std::string ThreeDecimals(float value);
/// A row per second, for as many seconds as there are attention values; rows joined by "|", fields by ",".
std::string RecordedStateText(const MentalStateSeries& series);

/// The name of an export made at that time, without its ending.
std::string ExportName(platform::DateTime utc);

/// What lies under the two edges of a graph's view.
struct TimeMarkers {
    std::string left;
    std::string right;

    bool operator==(const TimeMarkers&) const = default;
};

/// For a graph of that many seconds, a minute of which fills the view, scrolled to `position` (0 to 1).
TimeMarkers MarkersAt(int sampleCount, float position);

/// The seconds whose points a view scrolled to `position` shows, with one more on either side.
struct SampleWindow {
    int first = 0;
    /// One past the last.
    int end = 0;

    bool operator==(const SampleWindow&) const = default;
};

SampleWindow WindowAt(int sampleCount, float position);

}  // namespace exercises
