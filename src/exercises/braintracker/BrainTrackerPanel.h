#pragma once

#include <vector>

#include "engine/ui/graphics/Label.h"
#include "exercises/braintracker/MovingAverage.h"
#include "exercises/braintracker/MovingLineGraph.h"
#include "headset/link/BKV_Manager.h"

namespace exercises {

/// The brain tracker's live view: once a second, while the recording runs, it takes the headband's readings,
/// keeps them for the summary and draws them, each raw and smoothed. Its buttons start and stop the recording
/// through `Exercise_BrainTracker_Manager`.
class BrainTrackerPanel : public Component {
public:
    /// How many samples the smoothed lines average.
    static constexpr std::size_t MOVINGLIST_MAX_LIMIT = 3;

    Ref<MovingLineGraph> attentionGraph, relaxationGraph, mentalWorkloadGraph;
    Ref<MovingLineGraph> smoothenedAttentionGraph, smoothenedRelaxationGraph, smoothenedMentalWorkloadGraph;
    Ref<Label> heartrateUI, spo2UI, timeElapsedUI;
    Ref<Object> startBtn, stopBtn, recordingPrompt;
    /// These two are there only until a recording starts: the way back to the intro, and a word on how to
    /// begin.
    Ref<Object> backBtn, readyPrompt;
    Ref<BKV_Manager> bkvm;

    void StartRecording();
    void StopRecording();
    /// Forgets the recording, and empties the graphs.
    void ResetGraphs();
    /// Takes one sample, unless the EEG stream is off.
    void UpdateGraphs();
    void DisplayTimeElapsed(float seconds);

    std::vector<float> GetAttentionValues() const { return attentionValues; }
    std::vector<float> GetSmoothenedAttentionValues() const { return smoothenedAttentionValues; }
    std::vector<float> GetRelaxationValues() const { return relaxationValues; }
    std::vector<float> GetSmoothenedRelaxationValues() const { return smoothenedRelaxationValues; }
    std::vector<float> GetMentalWorkloadValues() const { return mentalworkloadValues; }
    std::vector<float> GetSmoothenedMentalWorkloadValues() const { return smoothenedMentalworkloadValues; }
    std::vector<int> GetHeartRateValues() const { return heartrateValues; }
    std::vector<int> GetSpo2Values() const { return spo2Values; }

    /// Fractions, and 0 without a sample.
    float GetOverallAverageAttention() const { return overallAttention.Mean(); }
    float GetOverallAverageRelaxations() const { return overallRelaxation.Mean(); }
    float GetOverallAverageMentalWorkload() const { return overallMentalWorkload.Mean(); }
    /// In beats a minute and in percent, truncated.
    int GetOverallAverageHeartRate() const { return overallHeartRate.WholeMean(); }
    int GetOverallAverageSPO2() const { return overallSpo2.WholeMean(); }

private:
    /// One mental state's lists, queue and graphs.
    struct Signal {
        std::vector<float>& values;
        std::vector<float>& smoothened;
        RunningAverage& overall;
        MovingAverage& queue;
        MovingLineGraph& graph;
        MovingLineGraph& smoothenedGraph;
    };

    void SetRecordingShown(bool isRecording);
    void Record(const Signal& signal, float value);

    MovingAverage movingAttentionList{MOVINGLIST_MAX_LIMIT};
    MovingAverage movingRelaxationList{MOVINGLIST_MAX_LIMIT};
    MovingAverage movingMentalWorkloadList{MOVINGLIST_MAX_LIMIT};
    std::vector<float> attentionValues, relaxationValues, mentalworkloadValues;
    std::vector<int> heartrateValues, spo2Values;
    std::vector<float> smoothenedAttentionValues, smoothenedRelaxationValues, smoothenedMentalworkloadValues;
    RunningAverage overallAttention, overallRelaxation, overallMentalWorkload, overallHeartRate, overallSpo2;
};

}  // namespace exercises
