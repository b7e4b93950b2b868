/*
 * Turns the lists of one recording into the figures, thumbnails and scrolling graphs of the result
 * page, and into a record that holds its samples as text. `InitializeRecord` has to come first,
 * since each setter writes into the record it makes. The setters of the signals fill their tabs
 * and graphs and leave their samples as text in `mentalStatesToRecord`. `FinishUpRecord` comes
 * last: it joins those texts, exports them and hands the record on. A graph keeps its whole
 * signal, but gives its lines only the slice that `WindowAt` finds for the scroll position.
 */
#include "exercises/braintracker/BrainTracker_SummaryPanel.h"

#include <algorithm>
#include <stdexcept>

#include "account/store/ExerciseRecord.h"
#include "account/store/SaveLoadManager.h"
#include "engine/scene/SceneDirector.h"
#include "exercises/braintracker/MentalStateExport.h"
#include "exercises/mood/MoodSurvey.h"
#include "exercises/session/ExerciseTracker.h"
#include "formats/FormatError.h"
#include "formats/Text.h"
#include "formats/TimeText.h"
#include "foundation/helpers/SystemHelper.h"
#include "foundation/localisation/TextHandler.h"

namespace exercises {
namespace {

constexpr int THUMBNAIL_POINTS = 30;
constexpr const char* DATE_FORMAT = "yyyy/MM/dd";

// Indexes into `mentalStatesToRecord`, and so the order of the fields in the recorded text.
// ATTENTION has to stay first, because `RecordedStateText` takes the number of rows from series 0.
enum Series { ATTENTION, RELAXATION, WORKLOAD, HEART_RATE, SPO2 };

// The window is worked out for the raw values, so a shorter list is cut at its own end: {28, 92}
// on 50 values gives the 22 values from 28 to 49. A list that ends before the window starts, such
// as an empty smoothed one, gives nothing.
std::vector<float> Slice(const std::vector<float>& values, SampleWindow window) {
    const auto end = std::min<std::ptrdiff_t>(window.end, std::ssize(values));
    if (window.first >= end) return {};
    return {values.begin() + window.first, values.begin() + end};
}

/// Within the graph's height, so that no reading, however odd, is drawn far outside it. A value that is no
/// number stays one, and is left out.
std::vector<float> OnGraph(std::vector<float> values) {
    for (float& value : values) value = std::clamp(value, 0.0f, 1.0f);
    return values;
}

void PlotThumbnail(const BrainTracker_SummaryPanel_Tab& tab, const std::vector<float>& values) {
    // Clamping comes after the resampling, so that it also covers whatever values the resampling
    // puts in.
    tab.lineGraph->PlotPoints(OnGraph(SystemHelper::ResampleValues(values, THUMBNAIL_POINTS, -1)), 0, 1);
}

template <class Value, class Format>
std::vector<std::string> Texts(const std::vector<Value>& values, Format format) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const Value value : values) texts.push_back(format(value));
    return texts;
}

std::vector<float> Heights(const std::vector<int>& values, float (*height)(int)) {
    std::vector<float> heights;
    heights.reserve(values.size());
    for (const int value : values) heights.push_back(height(value));
    return heights;
}

}  // namespace

void BrainTracker_SummaryPanel_Graph::DisplayData(const std::vector<float>& rawValues,
                                                  const std::vector<float>& smoothenedValues) {
    const Vec2 corner = graphsContainer->AnchorMin();
    // The size is read only the first time, while it is still that of the view. Further down the
    // container is widened, and a later recording measured from that would grow with each call.
    if (origWidth < 0) {
        origWidth = graphsContainer->AnchorMax().x - corner.x;
        origHeight = graphsContainer->AnchorMax().y - corner.y;
    }
    raw = OnGraph(rawValues);
    smoothened = OnGraph(smoothenedValues);
    sampleCount = static_cast<int>(raw.size());
    // One view's width holds 60 samples, so 150 samples make the container 2.5 times as wide; up
    // to 60 it keeps the width of the view and has nothing to scroll.
    const float views = static_cast<float>(sampleCount) / MAX_SAMPLESIZE_IN_VIEW;
    const float width = sampleCount > MAX_SAMPLESIZE_IN_VIEW ? views * origWidth : origWidth;
    graphsContainer->SetAnchors(corner, corner + Vec2{width, origHeight});
    graphsContainer->SetOffsets({}, {});

    // No real window equals this one, so the new values are plotted even when their window is the
    // same as that of the recording before.
    plotted = {-1, -1};
    scrollView->SetHorizontalPosition(0);
    // Called directly, so that the markers and lines are set whether or not moving the scroll view
    // has raised its handler. If it has, the unchanged window is not plotted twice.
    OnScrollGraph({});
}

void BrainTracker_SummaryPanel_Graph::OnScrollGraph(Vec2 position) {
    const TimeMarkers markers = MarkersAt(sampleCount, position.x);
    timeMarker1->SetText(markers.left);
    timeMarker2->SetText(markers.right);
    PlotWindow(position.x);
}

void BrainTracker_SummaryPanel_Graph::PlotWindow(float position) {
    const SampleWindow window = WindowAt(sampleCount, position);
    // Small scroll steps often give the same window, and then the lines can stay as they are.
    if (window == plotted) return;
    plotted = window;
    const float lastIndex = static_cast<float>(std::max(sampleCount - 1, 1));
    // The slice is anchored where its samples lie in the container. With 120 samples scrolled
    // halfway the window is {28, 92}, so the line runs from 28/119, about 0.24, to 91/119, about
    // 0.76. A recording that fits into the window takes the full width, which also covers an empty
    // one and a single sample.
    const bool whole = window.end - window.first >= sampleCount;
    const float left = whole ? 0 : static_cast<float>(window.first) / lastIndex;
    const float right = whole ? 1 : static_cast<float>(window.end - 1) / lastIndex;
    const auto plot = [&](LineGraph& graph, const std::vector<float>& values) {
        graph.Transform().SetAnchors({left, 0}, {right, 1});
        graph.Transform().SetOffsets({}, {});
        graph.PlotPoints(Slice(values, window), 0, 1);
    };
    plot(*rawGraph, raw);
    if (smoothenedGraph) plot(*smoothenedGraph, smoothened);
}

void BrainTracker_SummaryPanel::InitializeRecord(int secondsElapsed) {
    // A new object instead of a cleared one, so that a record handed over earlier keeps its
    // figures.
    record = std::make_shared<account::BrainTrackerExerciseRecord>();
    record->duration = secondsElapsed;
    for (auto& series : mentalStatesToRecord) series.clear();
    // Lets `FinishUpRecord` run again, for the new record.
    recordHandedOver = false;
    const platform::DateTime today = Device().clock.ToLocal(Device().clock.UtcNow());
    if (dateText) dateText->SetText(formats::FormatDateTime(today, DATE_FORMAT));
}

void BrainTracker_SummaryPanel::SetAttentionResults(const std::vector<float>& raw,
                                                    const std::vector<float>& smoothened, float average) {
    // `Record()` throws when there is no record, so the direct use of `record` in the next
    // statement is reached only with one. The other setters that use both rely on the same order.
    Record().averageAttention = WholePercent(average);
    SetMentalStateResults(ATTENTION, record->averageAttention, attentionTab, *attentionGraph, raw,
                          smoothened);
}

void BrainTracker_SummaryPanel::SetRelaxationResults(const std::vector<float>& raw,
                                                     const std::vector<float>& smoothened, float average) {
    Record().averageRelaxation = WholePercent(average);
    SetMentalStateResults(RELAXATION, record->averageRelaxation, relaxationTab, *relaxationGraph, raw,
                          smoothened);
}

void BrainTracker_SummaryPanel::SetMentalWorkloadResults(const std::vector<float>& raw,
                                                         const std::vector<float>& smoothened,
                                                         float average) {
    Record().averageMentalWorkload = WholePercent(average);
    SetMentalStateResults(WORKLOAD, record->averageMentalWorkload, mentalWorkloadTab, *mentalWorkloadGraph,
                          raw, smoothened);
}

void BrainTracker_SummaryPanel::SetMentalStateResults(int series, int percent,
                                                      BrainTracker_SummaryPanel_Tab& tab,
                                                      BrainTracker_SummaryPanel_Graph& graph,
                                                      const std::vector<float>& raw,
                                                      const std::vector<float>& smoothened) {
    // The raw samples are what is recorded and exported; the smoothed ones serve only the
    // thumbnail and the second line of the graph.
    mentalStatesToRecord[series] = Texts(raw, ThreeDecimals);
    PlotThumbnail(tab, smoothened);
    tab.valueUI->SetText(fmt::format("{}%", percent));
    graph.DisplayData(raw, smoothened);
}

void BrainTracker_SummaryPanel::SetHeartRate(const std::vector<int>& values, int average) {
    mentalStatesToRecord[HEART_RATE] = Texts(values, [](int value) { return std::to_string(value); });
    Record().averageHeartRate = average;
    // The label and the record keep beats a minute, while thumbnail and graph need fractions of
    // their height. No smoothed values are passed, so the graph has only its raw line.
    const std::vector<float> heights = Heights(values, HeartRateHeight);
    PlotThumbnail(heartTab, heights);
    heartTab.valueUI->SetText(std::to_string(average));
    heartRateGraph->DisplayData(heights);
}

// SpO2 has no tab of its own: its average is the second figure on the heart tab, whose thumbnail
// shows the heart rate.
void BrainTracker_SummaryPanel::SetSpo2(const std::vector<int>& values, int average) {
    Record().averageSPO2 = average;
    mentalStatesToRecord[SPO2] = Texts(values, [](int value) { return std::to_string(value); });
    heartTab.value2UI->SetText(fmt::format("{}%", average));
    spo2Graph->DisplayData(Heights(values, Spo2Height));
}

void BrainTracker_SummaryPanel::SetMoodResults(int preMood, int postMood, bool /*passToEndEvent*/) {
    moodTab.valueUI->SetText(MoodChart::IsMood(postMood)
                                 ? formats::Capitalized(Localized(MoodSurvey::MoodIndexToText(postMood)))
                                 : "");
    // The label needs only the mood after the recording, but the chart compares two, so it stays
    // empty when either is missing.
    if (MoodChart::IsMood(preMood) && MoodChart::IsMood(postMood)) {
        moodChart.Show(preMood, postMood);
        moodChart.Reveal(1);
    } else {
        moodChart.ShowNone();
    }
    Record().moodAtStart = MoodSurvey::MoodName(preMood);
    record->moodAtEnd = MoodSurvey::MoodName(postMood);
}

void BrainTracker_SummaryPanel::FinishUpRecord() {
    if (recordHandedOver) return;
    Record().mentalState = RecordedStateText(mentalStatesToRecord);
    // A recording without a sample has nothing to export.
    if (!record->mentalState.empty()) Export();
    // Set before the call, so that a hand-over that throws is not repeated by a later call. A
    // failed export that `Export` has logged does not keep the record from getting here.
    recordHandedOver = true;
    ExerciseTracker::instance->EndExerciseEvent(record);
}

void BrainTracker_SummaryPanel::Export() const {
    const std::string folder = account::SaveLoadManager::GetUserFolder();
    if (folder.empty()) return LogError("The mental states are not exported: nobody is signed in");
    try {
        // The archive is named after the moment of the export in UTC, not after the start of the
        // recording.
        const std::string path = ExportMentalStates(Device().files, folder, Device().clock.UtcNow(),
                                                    record->mentalState, exportPassword);
        LogDebug("Mental states exported to {}", path);
    } catch (const platform::FileError& error) {
        LogError("The mental states could not be exported: {}", error.what());
    } catch (const formats::FormatError& error) {
        LogError("The mental states could not be exported: {}", error.what());
    }
}

void BrainTracker_SummaryPanel::Proceed() {
    Scenes().Load("MainMenuScene");
}

// Makes a setter called before `InitializeRecord` throw instead of following a null pointer. It
// can be const and still give a record to write to, since only the pointer belongs to the panel.
account::BrainTrackerExerciseRecord& BrainTracker_SummaryPanel::Record() const {
    if (!record) throw std::logic_error("The brain tracker's summary has no record yet");
    return *record;
}

}  // namespace exercises
