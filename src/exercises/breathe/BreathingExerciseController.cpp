/*
 * Drives a Breathe session from page to page. Choosing a sub-exercise sets its pace, and the one
 * mood survey is used twice, with the finished flag deciding whether its answer starts the session
 * or closes it. Starting sets off the readings, the sound timeline and the tracker; the end stops
 * them and leaves a task waiting for the second answer before the summary is filled. The choices
 * made on the way are kept in fields for that last step.
 */
#include "exercises/breathe/BreathingExerciseController.h"

#include "exercises/breathe/BreathePlan.h"
#include "exercises/breathe/BreathingEEGScript.h"
#include "exercises/breathe/BreathingGuideTextScript.h"
#include "exercises/breathe/BreathingTutorialManager.h"
#include "exercises/breathe/ExerciseSelectionPanel.h"
#include "exercises/breathe/GuideMarkerScript.h"
#include "exercises/breathe/playBreathingSoundScript.h"
#include "exercises/choice/SubExerciseSelectionPanel.h"
#include "exercises/mood/MoodSurvey.h"
#include "exercises/session/ExerciseMenu.h"
#include "exercises/session/ExerciseTracker.h"
#include "exercises/summary/SummaryPanel.h"
#include "foundation/localisation/TextHandler.h"
#include "headset/pairing/KelviruneConnectionManager.h"

namespace exercises {
namespace {

constexpr float CHOOSE_DRINK_SECONDS = 2;

}  // namespace

void BreathingExerciseController::OnStart() {
    b_exerciseFinished = false;
    startChooseDrink->SetActive(false);
}

// The handlers are attached only while the component is enabled, and each one added here has its
// removal in OnDisable.
void BreathingExerciseController::OnEnable() {
    moodSurvey->OnProceed.Add(*this, &BreathingExerciseController::MoodSurveyOnProceed);
    moodSurvey->OnBack.Add(*this, &BreathingExerciseController::MoodSurveyOnBack);
    KelviruneConnectionManager::instance->e_OnConnectBroken.Add(
        *this, &BreathingExerciseController::ConnectionBroken);
    ownLossReports.emplace();
}

void BreathingExerciseController::OnDisable() {
    moodSurvey->OnProceed.Remove(*this);
    moodSurvey->OnBack.Remove(*this);
    KelviruneConnectionManager::instance->e_OnConnectBroken.Remove(*this);
    ownLossReports.reset();
}

// Also the way back from the first survey, with the number kept from before. The panel is prepared
// first, so a number without texts throws before any page or the stored number has changed.
void BreathingExerciseController::subExerciseSelection(int exerciseNumberIn) {
    InitializeBreathingExercisePanel(exerciseNumberIn);
    exerciseNumber = exerciseNumberIn;
    SetPageShown(moodSurvey->Owner(), false);
    SetPageShown(*subExerciseSelectionPanel, false);
    SetPageShown(exerciseSelectionPanel->Owner(), true);
    exerciseSelectionPanel->pumpExerciseIndex(exerciseNumber);
    backGround->SetActive(true);
    drinksParent->Owner().SetActive(false);
    startButton->interactable = false;
    Restart(fadeTask, FadeDrinkIn());
}

void BreathingExerciseController::InitializeBreathingExercisePanel(int n) {
    LogDebug("Breathing exercise {}", n);
    // The closing script's length follows from its text, and FinishExercise reads it back for the
    // summary.
    playBreathingSound->SetPostExerciseDuration(playBreathingSound->instructions->GetInstructionLength(
        textAssets.at(static_cast<std::size_t>(n)).postSession));
    // The language is read at this moment, so the pace and tutorial times stay as they are until a
    // sub-exercise is chosen again.
    const BreathTimings timings = TimingsFor(n, TextHandler::GetLanguage());
    BreathingGuideTextScript& guide = *breathingGuideTextScript;
    guide.breathInDuration = timings.breatheIn;
    guide.breathOutDuration = timings.breatheOut;
    guide.holdBreatheDuration = timings.hold;
    tutorialStartTime = timings.tutorialStart;
    tutorialDuration = timings.tutorialDuration;
    guideMarkerScript->SetExhaleGuideRotation(static_cast<int>(timings.breatheOut));
}

// Shows the hint for two seconds and then fades the drink in. The start button, locked by the
// caller, opens only at the end, so nobody can start before the drink is visible.
Task BreathingExerciseController::FadeDrinkIn() {
    startChooseDrink->SetActive(true);
    co_await Seconds(CHOOSE_DRINK_SECONDS);
    AlphaGroup& drink = *drinksParent;
    drink.SetAlpha(0);
    drink.Owner().SetActive(true);
    startChooseDrink->SetActive(false);
    while (drink.Alpha() < 1) {
        // Adding unscaled frame time makes the fade last about one second, whatever the game's
        // time scale.
        drink.SetAlpha(drink.Alpha() + UnscaledFrameTime());
        co_await NextFrame();
    }
    // The last step may overshoot, say from 0.99 to 1.01, so the value is set to exactly 1.
    drink.SetAlpha(1);
    startButton->interactable = true;
}

void BreathingExerciseController::StartMoodSurvey() {
    SetPageShown(exerciseSelectionPanel->Owner(), false);
    // The survey page is shared: going back is allowed here, before the session, and exerciseOver
    // turns it off for the second use.
    moodSurvey->backable = true;
    SetPageShown(moodSurvey->Owner(), true);
}

void BreathingExerciseController::goBackToExerciseSetting() {
    SetPageShown(exerciseSelectionPanel->Owner(), true);
}

void BreathingExerciseController::goBackToSubExercise() {
    // The fade must stop first; left running, it would show the drink and unlock the start button
    // after the page has been left.
    fadeTask.Stop();
    SetPageShown(*subExerciseSelectionPanel, true);
    exerciseSelectionPanel->ResetTimerAndDrinkWhenDisabled();
    SetPageShown(exerciseSelectionPanel->Owner(), false);
    drinksParent->Owner().SetActive(false);
    startChooseDrink->SetActive(false);
    backGround->SetActive(false);
    exerciseMenu->SetActive(false);
}

// The first answer starts the session. The second is only stored, and hiding the page is what lets
// the waiting FinishExercise go on.
void BreathingExerciseController::MoodSurveyOnProceed() {
    if (!b_exerciseFinished) {
        preMood = moodSurvey->subMoodSelected;
        return startExercise();
    }
    postMood = moodSurvey->subMoodSelected;
    SetPageShown(moodSurvey->Owner(), false);
}

void BreathingExerciseController::MoodSurveyOnBack() {
    // Once a session has started, going back is ignored, so the set-up cannot be reopened over it.
    if (!b_exerciseStarted) subExerciseSelection(exerciseNumber);
}

// Collects the title, drink and length from the set-up page and then brings up the session. The
// readings start before the sound timeline, so that they cover the opening script too.
void BreathingExerciseController::startExercise() {
    SetPageShown(moodSurvey->Owner(), false);
    b_exerciseStarted = true;
    ExerciseSelectionPanel& setUp = *exerciseSelectionPanel;
    Overlay().exerciseTitle->SetText(setUp.exerciseText->Text());
    selectedDrink = setUp.GetSelectedDrink();
    breathingEEG->StartStoringBrainValues();
    drinksParent->Owner().SetActive(false);
    SetPageShown(setUp.Owner(), false);
    exerciseMenu->SetActive(true);
    breathingExercisePanel->SetActive(true);
    // The set-up gives minutes: 5 becomes 300 seconds.
    exerciseTime = setUp.getTime() * 60;
    playBreathingSound->Initialize(exerciseTime);

    const auto& items = subExerciseSelectionPanel->FindBelow<SubExerciseSelectionPanel>()->subExerciseItems;
    // Kept in a field so that the tracker and the summary get the same name. The number counts
    // from 1 here, so sub-exercise 0 is recorded as 1.
    sessionName = {"Breathe", items.at(static_cast<std::size_t>(exerciseNumber)).subExerciseTitle_MessageKey,
                   exerciseNumber + 1};
    ExerciseTracker::instance->StartExerciseEvent(sessionName.method, sessionName.titleKey,
                                                  sessionName.exerciseNumber);
}

// The sound, marker, prompts, tutorial and readings each keep their own pause state, so a new
// timed part has to be added both here and in resumeExercise.
void BreathingExerciseController::pauseExercise() {
    playBreathingSound->pause();
    guideMarkerScript->Pause();
    breathingGuideTextScript->pause();
    tutorialManager->isPaused = true;
    breathingEEG->Pause();
}

void BreathingExerciseController::resumeExercise() {
    playBreathingSound->resume();
    // The marker turns only in the session proper, never through the opening script.
    guideMarkerScript->beginRotate = playBreathingSound->IsDuringSession();
    breathingGuideTextScript->resume();
    tutorialManager->isPaused = false;
    breathingEEG->Resume();
}

// Leaves without completing the tracker's session or handing anything to the summary.
void BreathingExerciseController::quitExercise() {
    breathingEEG->StopStoringBrainValues();
    playBreathingSound->StopSequences();
    ReturnToMainMenu();
}

void BreathingExerciseController::ConnectionBroken() {
    // The flag tells whether a session is under way: true from its start until exerciseOver, so
    // false during both surveys.
    ReportLostHeadset(b_exerciseStarted && !b_exerciseFinished);
}

void BreathingExerciseController::exerciseOver() {
    // Set before the survey reappears, since MoodSurveyOnProceed would otherwise take the last
    // answer for the first and start another session.
    b_exerciseFinished = true;
    breathingEEG->StopStoringBrainValues();
    // The overlay leaves its menu mode while its object is still active; the next line hides it.
    if (Overlay().MenuPanelMode()) Overlay().ToggleMPMode();
    exerciseMenu->SetActive(false);
    breathingExercisePanel->SetActive(false);
    moodSurvey->backable = false;
    ExerciseTracker::instance->CompleteSession();
    Start(FinishExercise());
}

Task BreathingExerciseController::FinishExercise() {
    SetPageShown(moodSurvey->Owner(), true);
    // Waits for the survey page to become inactive, by which time the answer is in postMood.
    co_await Until([this] { return !moodSurvey->Owner().IsActive(); });
    backGround->SetActive(false);
    const auto& items = subExerciseSelectionPanel->FindBelow<SubExerciseSelectionPanel>()->subExerciseItems;
    // The readings were stopped in exerciseOver but not emptied, so the whole session is still
    // there.
    const BrainValues& readings = breathingEEG->Readings();
    HandOver({.name = sessionName,
              .image = items.at(static_cast<std::size_t>(exerciseNumber)).subExerciseImg,
              .readings = readings,
              .seconds = exerciseTime,
              .postSessionSeconds = static_cast<int>(playBreathingSound->PostExerciseDuration()),
              .preMood = preMood,
              .postMood = postMood},
             *summaryPanel);
    // Shown only after the hand-over, so that the page opens with this session's figures.
    SetPageShown(summaryPanel->Owner(), true);
    SetPageShown(exerciseSelectionPanel->Owner(), false);
}

const TextAsset& BreathingExerciseController::GetPreSessionTexts() const {
    return textAssets.at(static_cast<std::size_t>(exerciseNumber)).preSession;
}

const TextAsset& BreathingExerciseController::GetPostSessionTexts() const {
    return textAssets.at(static_cast<std::size_t>(exerciseNumber)).postSession;
}

// The first two entries are text keys and become localized texts; the last two are names of voice
// lines and stay as they are. A length of 1 translates only the first, and anything above 2 counts
// as 2. For an unknown drink all four stay empty.
InstructionManager::Placeholders BreathingExerciseController::GetSessionTextBasedOnSelectedDrink(
    int length) const {
    InstructionManager::Placeholders lines = DrinkLines(selectedDrink, TextHandler::GetLanguage());
    for (int i = 0; i < std::min(length, 2); ++i) {
        auto& text = lines.at(static_cast<std::size_t>(i));
        if (!text.empty()) text = Localized(text);
    }
    return lines;
}

// Searched for at each call, so the object must hold an ExerciseMenu on or below it.
ExerciseMenu& BreathingExerciseController::Overlay() const {
    return *exerciseMenu->FindBelow<ExerciseMenu>();
}

}  // namespace exercises
