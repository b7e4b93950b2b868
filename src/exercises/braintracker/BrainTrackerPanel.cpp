/*
 * Drives a recording: starting clears the old data, switches the buttons and starts the exercise,
 * and UpdateGraphs then appends one reading per call to lists, running totals and graphs.
 * Attention, relaxation and mental workload share one path through Record, which also smooths
 * them; heart rate and SpO2 are only stored, totalled and shown as text.
 */
#include "exercises/braintracker/BrainTrackerPanel.h"

#include "exercises/braintracker/Exercise_BrainTracker_Manager.h"
#include "foundation/helpers/SystemHelper.h"

namespace exercises {

void BrainTrackerPanel::StartRecording() {
    // Cleared before the exercise starts, so that nothing of the last recording mixes with the new
    // one.
    ResetGraphs();
    SetRecordingShown(true);
    Exercise_BrainTracker_Manager::instance->StartExercise();
}

void BrainTrackerPanel::StopRecording() {
    // Hides only what belongs to recording. The start and back buttons stay hidden until
    // SetRecordingShown(false), and the recorded values are kept.
    stopBtn->SetActive(false);
    recordingPrompt->SetActive(false);
    Exercise_BrainTracker_Manager::instance->StopExercise();
}

void BrainTrackerPanel::SetRecordingShown(bool isRecording) {
    stopBtn->SetActive(isRecording);
    startBtn->SetActive(!isRecording);
    recordingPrompt->SetActive(isRecording);
    // The back button and the ready prompt are optional; the other three objects must be set.
    if (backBtn) backBtn->SetActive(!isRecording);
    if (readyPrompt) readyPrompt->SetActive(!isRecording);
}

void BrainTrackerPanel::ResetGraphs() {
    for (MovingLineGraph* graph :
         {&*attentionGraph, &*relaxationGraph, &*mentalWorkloadGraph, &*smoothenedAttentionGraph,
          &*smoothenedRelaxationGraph, &*smoothenedMentalWorkloadGraph}) {
        graph->ResetGraph();
    }
    overallAttention = overallRelaxation = overallMentalWorkload = overallHeartRate = overallSpo2 = {};
    // The averages start afresh as well, or old values would weigh on the first smoothed ones.
    movingAttentionList = movingRelaxationList = movingMentalWorkloadList =
        MovingAverage(MOVINGLIST_MAX_LIMIT);
    for (auto* list : {&attentionValues, &relaxationValues, &mentalworkloadValues, &smoothenedAttentionValues,
                       &smoothenedRelaxationValues, &smoothenedMentalworkloadValues}) {
        list->clear();
    }
    heartrateValues.clear();
    spo2Values.clear();
}

void BrainTrackerPanel::UpdateGraphs() {
    // Leaving before anything is recorded keeps the lists in step: the same index means the same
    // update in each of them.
    if (!bkvm->GetReceiveEEGState()) return;
    const auto [heartRate, spo2] = bkvm->GetPulse();
    // Signal refers to the panel's own members, so Record changes them through it although it
    // takes it as const.
    Record({attentionValues, smoothenedAttentionValues, overallAttention, movingAttentionList,
            *attentionGraph, *smoothenedAttentionGraph},
           bkvm->GetAttention());
    Record({relaxationValues, smoothenedRelaxationValues, overallRelaxation, movingRelaxationList,
            *relaxationGraph, *smoothenedRelaxationGraph},
           bkvm->GetRelaxation());
    Record({mentalworkloadValues, smoothenedMentalworkloadValues, overallMentalWorkload,
            movingMentalWorkloadList, *mentalWorkloadGraph, *smoothenedMentalWorkloadGraph},
           bkvm->GetMentalWL());
    heartrateValues.push_back(heartRate);
    overallHeartRate.Add(static_cast<float>(heartRate));
    spo2Values.push_back(spo2);
    overallSpo2.Add(static_cast<float>(spo2));
    heartrateUI->SetText(std::to_string(heartRate));
    spo2UI->SetText(std::to_string(spo2) + "%");
}

void BrainTrackerPanel::Record(const Signal& signal, float value) {
    signal.values.push_back(value);
    signal.overall.Add(value);
    signal.graph.AddToQueueThenUpdate(value);
    // The average takes in the raw value first, and its result feeds both the smoothed list and
    // the smoothed graph, so the two match.
    const float smoothened = signal.queue.Add(value);
    signal.smoothened.push_back(smoothened);
    signal.smoothenedGraph.AddToQueueThenUpdate(smoothened);
}

void BrainTrackerPanel::DisplayTimeElapsed(float seconds) {
    timeElapsedUI->SetText(SystemHelper::FormatTimeElapsed_mmss(seconds));
}

}  // namespace exercises
