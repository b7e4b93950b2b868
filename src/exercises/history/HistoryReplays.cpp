#include "exercises/history/HistoryReplays.h"

#include "exercises/history/HistoryRows.h"
#include "exercises/mood/MoodSurvey.h"
#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"

namespace exercises {
namespace {

/// The seconds of the closing script, which a record does not keep.
constexpr int POST_SESSION_SECONDS = 10;

/// A stored mood that names no sub-mood, as an empty one or "NULL", was never answered: the page shows no
/// mood for it, where the index alone would read as the first of them.
int StoredMood(std::string_view name) {
    const int mood = MoodSurvey::MoodTextToIndex(name);
    const bool named = mood != MoodSurvey::RELAXED ||
                       formats::Contains(formats::ToUpper(name), MoodSurvey::MoodName(MoodSurvey::RELAXED));
    return named ? mood : MoodSurvey::NONE;
}

}  // namespace

bool ReplayClassicSummary(SummaryPanel& panel, const account::ClassicExerciseRecord& record,
                          const platform::Clock& clock) {
    const ClassicReadings readings = ReadClassicMentalState(record.mentalState);
    if (readings.attention.empty()) return false;

    const std::string& method = record.method;
    panel.SetHeaderTexts(RowDate(LocalTimeOf(record.endTime, clock)),
                         IsClassicMethod(method) ? Localized("UI_" + method) : "", Localized(record.mode));
    panel.SetExerciseImageAndIcon(method, record.exerciseNumber);
    panel.SetRelaxationAndMindfulnessResults({}, readings.attention, readings.relaxation, record.duration,
                                             POST_SESSION_SECONDS, record.isWithKelvirune, true);
    panel.SetMoodResults(StoredMood(record.moodAtStart), StoredMood(record.moodAtEnd), false);
    return true;
}

bool ReplayBrainTrackerSummary(BrainTracker_SummaryPanel& panel,
                               const account::BrainTrackerExerciseRecord& record,
                               const platform::Clock& clock) {
    const TrackerReadings readings = ReadTrackerMentalState(record.mentalState);
    if (readings.attention.empty()) return false;

    // The averages are kept in whole percent, and the page takes fractions.
    const auto fraction = [](int percent) { return static_cast<float>(percent) / 100; };
    panel.InitializeRecord(record.duration);
    if (panel.dateText) panel.dateText->SetText(RowDate(LocalTimeOf(record.endTime, clock)));
    panel.SetAttentionResults(readings.attention, Smoothen(readings.attention),
                              fraction(record.averageAttention));
    panel.SetRelaxationResults(readings.relaxation, Smoothen(readings.relaxation),
                               fraction(record.averageRelaxation));
    panel.SetMentalWorkloadResults(readings.mentalWorkload, Smoothen(readings.mentalWorkload),
                                   fraction(record.averageMentalWorkload));
    panel.SetHeartRate(readings.heartRate, record.averageHeartRate);
    panel.SetSpo2(readings.spo2, record.averageSPO2);
    panel.SetMoodResults(StoredMood(record.moodAtStart), StoredMood(record.moodAtEnd), false);
    return true;
}

}  // namespace exercises
