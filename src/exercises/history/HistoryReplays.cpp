#include "exercises/history/HistoryReplays.h"

#include "exercises/history/HistoryRows.h"
#include "exercises/mood/MoodSurvey.h"
#include "foundation/localisation/TextHandler.h"

namespace exercises {
namespace {

/// The seconds of the closing script, which a record does not keep.
constexpr int POST_SESSION_SECONDS = 10;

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
    panel.SetMoodResults(MoodSurvey::MoodTextToIndex(record.moodAtStart),
                         MoodSurvey::MoodTextToIndex(record.moodAtEnd), false);
    return true;
}

}  // namespace exercises
