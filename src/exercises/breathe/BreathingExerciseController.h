#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "exercises/Prelude.h"
#include "exercises/session/InstructionManager.h"
#include "exercises/session/SessionFrame.h"
#include "foundation/helpers/TextAsset.h"
#include "foundation/panels/UIObject.h"

namespace exercises {

class BreathingEEGScript;
class BreathingGuideTextScript;
class BreathingTutorialManager;
class ExerciseSelectionPanel;
class GuideMarkerScript;
class MoodSurvey;
class playBreathingSoundScript;

/// Leads through Breathe: from the list of sub-exercises to the set-up, the first survey, the session, the
/// last survey and the summary. It moves between its pages at its buttons' and the survey's calls.
class BreathingExerciseController : public Component {
public:
    struct TextAssets {
        TextAsset preSession;
        TextAsset postSession;
    };

    Ref<SummaryPanel> summaryPanel;
    Ref<GuideMarkerScript> guideMarkerScript;
    Ref<BreathingGuideTextScript> breathingGuideTextScript;
    Ref<BreathingEEGScript> breathingEEG;
    Ref<MoodSurvey> moodSurvey;
    Ref<playBreathingSoundScript> playBreathingSound;
    Ref<BreathingTutorialManager> tutorialManager;
    /// Each of these two has a `UIObject`; the first holds a `SubExerciseSelectionPanel` on or below it.
    Ref<Object> subExerciseSelectionPanel;
    Ref<ExerciseSelectionPanel> exerciseSelectionPanel;
    Ref<Object> breathingExercisePanel;
    /// Holds the overlay.
    Ref<Object> exerciseMenu;
    Ref<Object> backGround;
    Ref<AlphaGroup> drinksParent;
    Ref<Object> startChooseDrink;
    Ref<Button> startButton;
    /// One pair for each sub-exercise.
    std::vector<TextAssets> textAssets;

    int exerciseNumber = 0;
    /// Seconds of the session proper.
    int exerciseTime = 0;
    float tutorialStartTime = 0;
    float tutorialDuration = 0;

    bool HasFinished() const { return b_exerciseFinished; }

    void subExerciseSelection(int exerciseNumberIn);
    void StartMoodSurvey();
    void goBackToExerciseSetting();
    void goBackToSubExercise();
    void pauseExercise();
    void resumeExercise();
    /// Stores nothing.
    void quitExercise();

    void MoodSurveyOnProceed();
    void MoodSurveyOnBack();
    void ConnectionBroken();
    void exerciseOver();

    const TextAsset& GetPreSessionTexts() const;
    const TextAsset& GetPostSessionTexts() const;
    InstructionManager::Placeholders GetSessionTextBasedOnSelectedDrink(int length) const;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitializeBreathingExercisePanel(int n);
    void startExercise();
    Task FadeDrinkIn();
    Task FinishExercise();
    ExerciseMenu& Overlay() const;

    bool b_exerciseStarted = false;
    bool b_exerciseFinished = false;
    int preMood = -1;
    int postMood = -1;
    std::string selectedDrink;
    SessionName sessionName;
    TaskSlot fadeTask;
    std::optional<OwnLossReports> ownLossReports;
};

}  // namespace exercises
