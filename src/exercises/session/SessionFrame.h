#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics/Sprite.h"
#include "exercises/Prelude.h"
#include "exercises/mood/MoodSurvey.h"

/// The steps that Breathe, Listen and Move take alike, however each moves between its pages.

namespace exercises {

class ExerciseMenu;
class SummaryPanel;

/// One raw reading of each kind for every second that was sampled, those of the opening script included.
struct BrainValues {
    std::vector<float> attentionValues;
    std::vector<float> relaxationValues;

    /// Keeps the headband's latest readings, and shows them.
    void Sample(ExerciseMenu& overlay, bool isBaseline);
};

/// What a session is called, in its record and on its summary.
struct SessionName {
    /// "Breathe", "Listen" or "Move".
    std::string method;
    /// The message key of the sub-exercise's title.
    std::string titleKey;
    /// The sub-exercise's place in its list, from 1.
    int exerciseNumber = 0;
};

/// Whether a reading taken this far into the session proper belongs to the relaxation baseline.
bool IsBaselineTime(float elapsedSeconds);

struct FinishedSession {
    const SessionName& name;
    Sprite image;
    const BrainValues& readings;
    /// Without the opening script.
    int seconds = 0;
    int postSessionSeconds = 0;
    int preMood = -1;
    int postMood = -1;
};

/// Keeps the mood that the survey of this stage was answered with, and gives the stage that follows it: the
/// session after the first survey, the summary after the last, and none after any other.
template <class Stage>
std::optional<Stage> AnswerSurvey(Stage stage, const MoodSurvey& survey, int& preMood, int& postMood) {
    if (stage == Stage::MOOD_SURVEY_PRE) {
        preMood = survey.subMoodSelected;
        return Stage::EXERCISE;
    }
    if (stage == Stage::MOOD_SURVEY_POST) {
        postMood = survey.subMoodSelected;
        return Stage::SUMMARY;
    }
    return std::nullopt;
}

/// Fills the summary under the session's name and today's date. The summary makes the record and passes it
/// to the tracker.
void HandOver(const FinishedSession& session, SummaryPanel& summary);

/// A session goes on, under the blinking banner of its overlay. At any other time a pop-up tells the user,
/// and `onOk` follows, unless a finished session still waits for its record to be handed over.
void ReportLostHeadset(bool isInSession, Action onOk = {});

/// While it lives, the app-wide pop-up about a lost headband stays away, for `ReportLostHeadset` to speak
/// instead.
class OwnLossReports {
public:
    OwnLossReports();
    OwnLossReports(const OwnLossReports&) = delete;
    ~OwnLossReports();

private:
    bool wasSilenced;
};

/// Shows a page with its `UIObject`'s transition, or hides it. A page is shown afresh, its parts started
/// over, even when it was still up or on its way out.
void SetPageShown(Object& page, bool shown);

void ReturnToMainMenu();

}  // namespace exercises
