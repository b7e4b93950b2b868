#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"
#include "exercises/braintracker/RecordingFigures.h"
#include "exercises/summary/MoodChart.h"
#include "foundation/widgets/LineGraph.h"

namespace account {
struct BrainTrackerExerciseRecord;
}

namespace exercises {

/// One tab of the brain tracker's summary: the figure that sums it up, and a thumbnail of its course.
struct BrainTracker_SummaryPanel_Tab {
    Ref<Label> valueUI;
    /// Absent on the mood tab.
    Ref<LineGraph> lineGraph;
    /// The heart tab's SpO2.
    Ref<Label> value2UI;
};

/// One signal of a recording, a point per second, in a view that holds a minute and scrolls sideways.
class BrainTracker_SummaryPanel_Graph : public Component {
public:
    static constexpr int MAX_SAMPLESIZE_IN_VIEW = 60;

    /// The content of `scrollView`, which the graphs fill.
    Ref<RectTransform> graphsContainer;
    Ref<ScrollView> scrollView;
    Ref<LineGraph> rawGraph;
    /// Absent where a signal has no smoothed line.
    Ref<LineGraph> smoothenedGraph;
    /// Under the left and the right edge of the view.
    Ref<Label> timeMarker1, timeMarker2;

    /// Values are fractions of the graph's height. Without smoothed values that line is left empty.
    void DisplayData(const std::vector<float>& rawValues, const std::vector<float>& smoothenedValues = {});
    /// The scroll view's value-changed handler.
    void OnScrollGraph(Vec2 position);

private:
    /// Gives the lines only the points in sight, so that a long recording costs no more.
    void PlotWindow(float position);

    /// Of the container, as fractions of the view.
    float origWidth = -1;
    float origHeight = -1;
    int sampleCount = 0;
    std::vector<float> raw, smoothened;
    SampleWindow plotted;
};

/// The brain tracker's result page. After a recording it fills a record, exports its samples and hands it to
/// the `ExerciseTracker`; the history replays stored records through it, and then neither exports nor stores.
class BrainTracker_SummaryPanel : public Component {
public:
    static constexpr int MIN_HEARTRATE = 60;
    static constexpr int MAX_HEARTRATE = 200;
    static constexpr int SIGNIFICANT1_SPO2 = 70;
    static constexpr int SIGNIFICANT2_SPO2 = 90;
    static constexpr int SIGNIFICANT3_SPO2 = 100;
    static constexpr float SIGNIFICANT4_SPO2 = 0.4f;

    /// The day of the recording, in the header.
    Ref<Label> dateText;
    BrainTracker_SummaryPanel_Tab attentionTab, relaxationTab, mentalWorkloadTab, heartTab, moodTab;
    Ref<BrainTracker_SummaryPanel_Graph> attentionGraph, relaxationGraph, mentalWorkloadGraph, heartRateGraph,
        spo2Graph;
    /// The two moods as points on the plane of moods, and the remark on the change.
    MoodChart moodChart;

    /// The four digits that lock the export.
    std::string exportPassword;

    /// Of the recording that is shown.
    std::shared_ptr<account::BrainTrackerExerciseRecord> record;

    /// Starts a new record of that length, with empty series.
    void InitializeRecord(int secondsElapsed);
    /// The lists hold a value per second; the averages are fractions.
    void SetAttentionResults(const std::vector<float>& raw, const std::vector<float>& smoothened,
                             float average);
    void SetRelaxationResults(const std::vector<float>& raw, const std::vector<float>& smoothened,
                              float average);
    void SetMentalWorkloadResults(const std::vector<float>& raw, const std::vector<float>& smoothened,
                                  float average);
    /// In beats a minute.
    void SetHeartRate(const std::vector<int>& values, int average);
    /// In percent.
    void SetSpo2(const std::vector<int>& values, int average);
    /// The flag is not read: only `FinishUpRecord` hands a record on.
    void SetMoodResults(int preMood, int postMood, bool passToEndEvent);
    /// Writes the samples into the record and the export, and hands the record to the `ExerciseTracker`.
    void FinishUpRecord();

    /// Leaves for the main menu.
    void Proceed();

private:
    void SetMentalStateResults(int series, int percent, BrainTracker_SummaryPanel_Tab& tab,
                               BrainTracker_SummaryPanel_Graph& graph, const std::vector<float>& raw,
                               const std::vector<float>& smoothened);
    void Export() const;
    account::BrainTrackerExerciseRecord& Record() const;

    /// Attention, relaxation, workload, heart rate and SpO2, as they are written.
    std::array<std::vector<std::string>, 5> mentalStatesToRecord;
    /// So that a record goes to the tracker once, whatever calls `FinishUpRecord` again.
    bool recordHandedOver = false;
};

}  // namespace exercises
