#include "exercises/session/StagedExercise.h"

#include <array>
#include <utility>

#include "exercises/choice/SubExerciseSelectionPanel.h"
#include "exercises/mood/MoodSurvey.h"
#include "exercises/session/ExerciseMenu.h"
#include "exercises/session/ExerciseTracker.h"
#include "exercises/session/RatioTrend.h"
#include "exercises/session/SessionPlayer.h"
#include "exercises/session/Tick.h"
#include "exercises/summary/SummaryPanel.h"
#include "exercises/summary/ValueMapper.h"
#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"
#include "headset/pairing/KelviruneConnectionManager.h"

namespace exercises {
namespace {

constexpr std::array MINUTES{1, 3, 5, 10, 15};
constexpr float HINT_SECONDS = 3;

int MinutesOf(StagedExercise::DURATION duration) {
    return MINUTES.at(static_cast<std::size_t>(duration));
}

}  // namespace

void StagedExercise::OnEnable() {
    moodSurvey->OnProceed.Add(*this, &StagedExercise::MoodSurveySubmission);
    moodSurvey->OnBack.Add(*this, &StagedExercise::MoodSurveyBack);
    KelviruneConnectionManager::instance->e_OnConnectBroken.Add(*this, &StagedExercise::ConnectionBroken);
    ownLossReports.emplace();
}

void StagedExercise::OnDisable() {
    StopStoringBrainValues();
    moodSurvey->OnProceed.Remove(*this);
    moodSurvey->OnBack.Remove(*this);
    KelviruneConnectionManager::instance->e_OnConnectBroken.Remove(*this);
    ownLossReports.reset();
}

void StagedExercise::ChangeSceneState(SCENESTATE state) {
    sceneState = state;
    sceneStateCallOnce = true;
}

void StagedExercise::OnFrame() {
    if (std::exchange(sceneStateCallOnce, false)) EnterStage();
    if (sceneState == SCENESTATE::EXERCISE && Player().CurrentState() == SessionPlayer::State::STOPPED) {
        LeaveSession();
    }
}

void StagedExercise::EnterStage() {
    switch (sceneState) {
        case SCENESTATE::BG_SELECTION: preMood = postMood = MoodSurvey::NONE; break;
        case SCENESTATE::EXERCISE_SETTING: ResetSettings(); break;
        case SCENESTATE::MOOD_SURVEY_POST: moodSurvey->backable = false; break;
        case SCENESTATE::SUMMARY: FillSummary(); break;
        default: break;
    }
    ShowPanelOfStage();
    OnStageEntered(sceneState);
}

void StagedExercise::ShowPanelOfStage() {
    using enum SCENESTATE;
    kelviruneRequiredHint->Owner().SetActive(false);
    SetPageShown(scenerySelection->Owner(), sceneState == BG_SELECTION);
    SetPageShown(exerciseSetting->Owner(), sceneState == EXERCISE_SETTING);
    SetPageShown(moodSurvey->Owner(), sceneState == MOOD_SURVEY_PRE || sceneState == MOOD_SURVEY_POST);
    Player().Owner().SetActive(sceneState == EXERCISE);
    SetPageShown(summaryPanel->Owner(), sceneState == SUMMARY);
}

void StagedExercise::ResetSettings() {
    const std::string title = Localized(ChosenTitleKey());
    Player().exerciseMenu->exerciseTitle->SetText(title);
    exercieSetting_SubExerciseTitle->SetText(title);
    exerciseSetting_SubExerciseDescription->SetText(
        Localized(formats::ReplaceAll(ChosenTitleKey(), "Title", "Description")));
    SetMode(MODE::CONSTANT);
    // From the longest, the next is the shortest on offer.
    duration = DURATION::_15_Min;
    ToggleDuration();
}

void StagedExercise::ToggleDuration() {
    duration = static_cast<DURATION>((static_cast<std::size_t>(duration) + 1) % MINUTES.size());
    if (duration == DURATION::_1_Min && !OffersOneMinute()) duration = DURATION::_3_Min;
    exerciseSetting_DurationLabel->SetText(Localized(fmt::format("UI_{}Min", MinutesOf(duration))));
}

void StagedExercise::SetDuration() {
    exerciseDuration = static_cast<float>(MinutesOf(duration) * 60);
}

void StagedExercise::ToggleMode() {
    if (BKV_Manager::instance->IsLinkReady()) {
        SetMode(IsAdaptive() ? MODE::CONSTANT : MODE::ADAPTIVE);
    } else if (!kelviruneRequiredHint->Owner().IsActive()) {
        kelviruneRequiredHint->Show(HINT_SECONDS);
    }
}

void StagedExercise::SetMode(MODE newMode) {
    mode = newMode;
    exerciseSetting_ModeLabel->SetText(Localized(IsAdaptive() ? "UI_Adaptive" : constantModeKey));
}

void StagedExercise::MoodSurveySubmission() {
    if (const auto next = AnswerSurvey(sceneState, *moodSurvey, preMood, postMood)) ChangeSceneState(*next);
}

void StagedExercise::MoodSurveyBack() {
    if (sceneState == SCENESTATE::MOOD_SURVEY_PRE) ChangeSceneState(SCENESTATE::EXERCISE_SETTING);
}

void StagedExercise::LeaveSession() {
    StopStoringBrainValues();
    if (!Player().HasRunItsTime()) return ReturnToMainMenu();
    ExerciseTracker::instance->CompleteSession();
    ChangeSceneState(SCENESTATE::MOOD_SURVEY_POST);
}

void StagedExercise::FillSummary() {
    const auto& items = scenerySelection->Owner().FindBelow<SubExerciseSelectionPanel>()->subExerciseItems;
    HandOver({.name = Player().Name(),
              .image = items.at(ChosenIndex()).subExerciseImg,
              .readings = readings,
              .seconds = static_cast<int>(Player().CurTime()),
              .postSessionSeconds = static_cast<int>(Player().PostSessionInstructionLength()),
              .preMood = preMood,
              .postMood = postMood},
             *summaryPanel);
}

void StagedExercise::ConnectionBroken() {
    ReportLostHeadset(sceneState == SCENESTATE::EXERCISE);
}

void StagedExercise::StartStoringBrainValues() {
    BKV_Manager::instance->SetReceiveEEG(true);
    isStreaming = true;
    readings = {};
    Restart(storeBrainValuesTask, EverySecondOfPlay(&StagedExercise::SampleBrainValues));
}

void StagedExercise::StopStoringBrainValues() {
    if (std::exchange(isStreaming, false)) BKV_Manager::instance->SetReceiveEEG(false);
    storeBrainValuesTask.Stop();
    storeRatioTask.Stop();
}

void StagedExercise::StartStoringRatios() {
    ratioValues.clear();
    Restart(storeRatioTask, EverySecondOfPlay(&StagedExercise::SampleRatio));
}

float StagedExercise::GetRatioAverage() const {
    return MeanRatio(ratioValues);
}

Task StagedExercise::EverySecondOfPlay(void (StagedExercise::*sample)()) {
    const auto isPlaying = [this] { return Player().IsPlaying(); };
    return RunEvery(1, isPlaying, [this, sample] { (this->*sample)(); });
}

void StagedExercise::SampleBrainValues() {
    const SessionPlayer& player = Player();
    readings.Sample(*player.exerciseMenu, player.IsDuringSession() && IsBaselineTime(player.CurTime()));
}

void StagedExercise::SampleRatio() {
    const FiveBandGrid bands = BKV_Manager::instance->GetFrequencyBand();
    const float ratio = bands[0][0] + bands[0][1];
    Player().exerciseMenu->SetThirdFactorToDisplay(ValueMapper::GetMappedLowFreqRatio(ratio),
                                                   "Low Fequency Ratio");
    ratioValues.push_back(ratio);
}

}  // namespace exercises
