// The mental-state texts of stored and downloaded records, read as the history's replays read them, and
// carried on into the figures and graphs that the replayed summaries show. The first four bytes are the
// record's duration in seconds, which comes from the same outside.
#include <cstring>

#include "Fuzzing.h"
#include "exercises/braintracker/RecordingFigures.h"
#include "exercises/history/HistoryRows.h"
#include "exercises/summary/SessionFigures.h"
#include "foundation/helpers/SystemHelper.h"

namespace {

using foundation::SystemHelper;

// The points of the classic summary's graphs, and of the brain tracker's thumbnails.
constexpr int GRAPH_POINTS = 50;
constexpr int THUMBNAIL_POINTS = 30;

void ReplayClassic(std::string_view text, std::int32_t duration) {
    const exercises::ClassicReadings readings = exercises::ReadClassicMentalState(text);
    exercises::MentalStateText(readings.attention, readings.relaxation);
    for (const bool smooth : {true, false}) {
        const auto figures =
            exercises::ComputeFigures(readings.attention, readings.relaxation, duration, smooth);
        if (!figures) continue;
        SystemHelper::ResampleValues(figures->attention, GRAPH_POINTS, 0);
        SystemHelper::ResampleValues(figures->shiftedRelaxation, GRAPH_POINTS,
                                     figures->timeToEnterRelaxation - 1);
    }
}

void ReplayBrainTracker(std::string_view text) {
    const exercises::TrackerReadings readings = exercises::ReadTrackerMentalState(text);
    for (const auto* values : {&readings.attention, &readings.relaxation, &readings.mentalWorkload}) {
        exercises::Smoothen(*values);
        SystemHelper::ResampleValues(*values, THUMBNAIL_POINTS, -1);
    }
    std::vector<float> heights;
    for (const int rate : readings.heartRate) heights.push_back(exercises::HeartRateHeight(rate));
    SystemHelper::ResampleValues(heights, THUMBNAIL_POINTS, -1);
    for (const int percent : readings.spo2) exercises::Spo2Height(percent);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t duration = 0;
    if (size < sizeof duration) return 0;
    std::memcpy(&duration, data, sizeof duration);
    const std::string_view text = fuzzing::Text(data + sizeof duration, size - sizeof duration);
    ReplayClassic(text, duration);
    ReplayBrainTracker(text);
    return 0;
}
