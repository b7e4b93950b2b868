#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics/Label.h"
#include "exercises/session/SessionFrame.h"
#include "foundation/panels/UIObject.h"
#include "foundation/popups/ToastPrompt.h"

namespace exercises {

class MoodSurvey;
class SessionPlayer;

/// What the managers of Listen and Move have in common: the way from the choice, through the settings, the
/// session and its two surveys, to the summary; and the samplers that run meanwhile.
class StagedExercise : public Component {
public:
    enum class SCENESTATE {
        BG_SELECTION,
        EXERCISE_SETTING,
        MOOD_SURVEY_PRE,
        EXERCISE,
        MOOD_SURVEY_POST,
        SUMMARY
    };
    enum class DURATION { _1_Min, _3_Min, _5_Min, _10_Min, _15_Min };
    enum class MODE { CONSTANT, ADAPTIVE };

    /// Has a `SubExerciseSelectionPanel` on or below it.
    Ref<UIObject> scenerySelection;
    Ref<UIObject> exerciseSetting;
    Ref<Label> exercieSetting_SubExerciseTitle;
    Ref<Label> exerciseSetting_SubExerciseDescription;
    Ref<Label> exerciseSetting_DurationLabel;
    Ref<Label> exerciseSetting_ModeLabel;
    Ref<ToastPrompt> kelviruneRequiredHint;
    /// The objects of these two have a `UIObject`.
    Ref<MoodSurvey> moodSurvey;
    Ref<SummaryPanel> summaryPanel;
    /// The message key of the mode that does not adapt.
    std::string constantModeKey = "UI_Constant";

    /// Its entry work follows in the next frame.
    void ChangeSceneState(SCENESTATE state);
    void ToggleDuration();
    /// Only with a ready headband.
    void ToggleMode();
    /// Settles the session's length, as the settings are left.
    void SetDuration();

    /// In seconds.
    float ExerciseDuration() const { return exerciseDuration; }
    bool IsAdaptive() const { return mode == MODE::ADAPTIVE; }

    /// These two also switch the EEG stream. Both samplers count only while the player plays.
    void StartStoringBrainValues();
    void StopStoringBrainValues();
    /// Starts a new period.
    void StartStoringRatios();
    float GetRatioAverage() const;

protected:
    SCENESTATE SceneState() const { return sceneState; }
    void SetMode(MODE newMode);

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    virtual SessionPlayer& Player() const = 0;
    /// The chosen item's place in the list, and the message key of its title.
    virtual int ChosenIndex() const = 0;
    virtual const std::string& ChosenTitleKey() const = 0;
    virtual bool OffersOneMinute() const = 0;
    /// After the common entry work. On `EXERCISE` it has to set the player up.
    virtual void OnStageEntered(SCENESTATE stage) = 0;
    virtual void ConnectionBroken();

private:
    void EnterStage();
    void ShowPanelOfStage();
    void ResetSettings();
    void LeaveSession();
    void FillSummary();
    void MoodSurveySubmission();
    void MoodSurveyBack();
    void SampleBrainValues();
    void SampleRatio();
    Task EverySecondOfPlay(void (StagedExercise::*sample)());

    SCENESTATE sceneState = SCENESTATE::BG_SELECTION;
    bool sceneStateCallOnce = true;
    DURATION duration = DURATION::_3_Min;
    MODE mode = MODE::CONSTANT;
    float exerciseDuration = 0;
    int preMood = -1;
    int postMood = -1;

    BrainValues readings;
    std::vector<float> ratioValues;
    TaskSlot storeBrainValuesTask;
    TaskSlot storeRatioTask;
    bool isStreaming = false;
    std::optional<OwnLossReports> ownLossReports;
};

/// The scene's entries by their id, as a manager keeps them. A repeated id is logged and skipped.
template <class Id, class Entry, std::size_t N>
std::map<Id, Entry> ListById(const std::vector<Entry>& entries, Id Entry::*id,
                             const std::array<const char*, N>& names) {
    std::map<Id, Entry> list;
    for (const Entry& entry : entries) {
        if (list.try_emplace(entry.*id, entry).second) continue;
        LogDebug("{} has already been added before. Are you sure its not a duplicate?",
                 names.at(static_cast<std::size_t>(entry.*id)));
    }
    return list;
}

}  // namespace exercises
