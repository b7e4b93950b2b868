/*
 * Fills the summary page from a session's readings and moods, builds the record of that session,
 * and animates the pages. `SetRelaxationAndMindfulnessResults` creates the record and computes the
 * figures, so it has to run before `SetMoodResults`, which adds the moods and can hand the record
 * to the tracker. The page to open is kept in `openingPage`, so results set while the panel is not
 * running show once `OnEnable` turns to it. The graphs of the pages and the focus on a detail row
 * all move through one easing coroutine, `Ease`.
 */
#include "exercises/summary/SummaryPanel.h"

#include <cmath>

#include "account/store/ExerciseRecord.h"
#include "engine/Time.h"
#include "engine/scene/SceneDirector.h"
#include "engine/tasks/Waits.h"
#include "exercises/mood/MoodRemark.h"
#include "exercises/mood/MoodSurvey.h"
#include "exercises/session/ExerciseTracker.h"
#include "exercises/summary/Verdicts.h"
#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/startup/ApplicationManager.h"

namespace exercises {
namespace {

/// Progress per second.
constexpr float REVEAL_SPEED = 0.7f;
// At these speeds a focus change takes a third of a second and a graph about 1.4 seconds.
constexpr float FOCUS_SPEED = 3;

// Positions in `summaryItems`, so the order here has to match that list.
enum ItemIndex { RELAXATION_ITEM, MOOD_ITEM, MINDFULNESS_ITEM };

bool ShowsDebugReadOut() {
    return ApplicationManager::instance && ApplicationManager::instance->IsSummaryDebugDisplayShown();
}

std::string ResultLine(UIReference::Colors name, const std::string& result, const std::string& remark) {
    const Color color = UIReference::instance->GetColor(name);
    // Clamping first keeps each part within two hex digits: red 1, green 0.5 and blue 0 give
    // FF8000.
    const auto byte = [](float part) { return std::lround(Clamp01(part) * 255); };
    return fmt::format("<b><color=#{:02X}{:02X}{:02X}>{}</color></b> - {}", byte(color.r), byte(color.g),
                       byte(color.b), result, remark);
}

// Runs only when there are figures; without them these fields of the record keep their initial
// values.
void WriteFigures(const SessionFigures& figures, ClassicExerciseRecord& record) {
    record.avgRelaxationStart = figures.avgRelaxationStart;
    record.avgRelaxationEnd = figures.avgRelaxationEnd;
    record.changeInRelaxation = figures.changeInRelaxation;
    record.avgAttentionStart = figures.avgAttentionStart;
    record.avgAttentionEnd = figures.avgAttentionEnd;
    record.mindfulnessStart = figures.mindfulnessStart;
    record.mindfulnessEnd = figures.mindfulnessEnd;
    record.changeInMindfulness = figures.changeInMindfulness;
    record.timeToEnterRelaxation = figures.timeToEnterRelaxation;
    record.totalTimeInRelaxation = figures.totalTimeInRelaxation;
}

}  // namespace

void SummaryPanel::OnEnable() {
    for (const Item& item : summaryItems) UseLocalizedFont(*item.value);
    for (const relaxationDetail& detail : relaxationDetails)
        detail.nameUI->SetText(Localized(detail.detailName));
    // Switches the label's parent, so whatever else lies below that goes with it.
    resultDebug->Owner().Parent()->SetActive(ShowsDebugReadOut());
    SetPage(openingPage);
}

void SummaryPanel::OnDisable() {
    // The page comes back with every row at rest, even from the middle of an animation.
    for (int i = 0; i < std::ssize(relaxationDetails); ++i) {
        ShowDetailButtons(i, false);
        PoseFocus(i, 0);
    }
    focusedRelaxationDetailIndex = -1;
    // An animation that is cut off never reaches its own reset, and a flag left true would block
    // both showing and hiding a definition.
    relaxationDetailFocusAnimating = false;
}

void SummaryPanel::SetRelaxationAndMindfulnessResults(const Sprite& exerciseImageSprite,
                                                      const std::vector<float>& attentionValues,
                                                      const std::vector<float>& relaxationValues,
                                                      int secondsElapsedAfterPre, int /*postSessionDuration*/,
                                                      bool isWithKelvirune, bool processAveraging) {
    // A new record for each call, so that one already handed to the tracker is not written to
    // again.
    record = std::make_shared<ClassicExerciseRecord>();
    record->duration = secondsElapsedAfterPre;
    // The raw readings are kept even when they are too few for any figures.
    record->mentalState = MentalStateText(attentionValues, relaxationValues);
    const std::optional<SessionFigures> figures =
        ComputeFigures(attentionValues, relaxationValues, secondsElapsedAfterPre, processAveraging);

    // An empty sprite leaves the picture that is already there.
    if (exerciseImageSprite) exerciseImage->sprite = exerciseImageSprite;
    summaryItems[RELAXATION_ITEM].tab->SetActive(isWithKelvirune);
    summaryItems[MINDFULNESS_ITEM].tab->SetActive(isWithKelvirune);
    tabBar->SetActive(isWithKelvirune);
    // The views and the notes in their place follow the figures alone, whereas the tabs above
    // follow `isWithKelvirune`.
    for (const Ref<Object>& view : figureViews) view->SetActive(figures.has_value());
    for (const Ref<Object>& note : noFiguresNotes) note->SetActive(!figures);
    // Cleared first, or a session without figures would keep the read-out of the one before.
    resultDebug->SetText("");
    if (figures) {
        WriteFigures(*figures, *record);
        ShowRelaxation(*figures);
        ShowMindfulness(*figures);
        if (ShowsDebugReadOut()) ShowDebugReadOut(*figures);
    }

    // The figures are read only behind this flag, which is false when there are none. The first
    // advice and the mood page then serve as the fallback.
    const bool measured = isWithKelvirune && figures;
    generalAdviceUI->SetText(Localized(generalAdvices[measured ? AdviceIndex(*figures) : 0]));
    openingPage = measured ? RELAXATION_PAGE : MOOD_PAGE;
    if (IsRunning()) SetPage(openingPage);
}

void SummaryPanel::ShowRelaxation(const SessionFigures& figures) {
    const int change = figures.changeInRelaxation;
    const FigureWord word = RelaxationWord(change);
    const std::string changeText = word.Shown();
    summaryItems[RELAXATION_ITEM].value->SetText(
        ResultLine(word.color, changeText, SetRelaxationRemarks(change)));
    ShowRemarkIcon(*relaxationImprovementRemarkIcon, change);

    relaxationChart.Show(figures);
    // Lets `RevealRelaxation` draw the attention line as a second step after relaxation.
    showAttentionGraph = true;

    const int entered = figures.timeToEnterRelaxation;
    // The entry time is -1 when relaxation was never entered, which must not reach `TimeToString`.
    timeTakenEnterRelaxUI->SetText(entered > 0 ? TimeToString(entered) : "--:--");
    totalDurationInRelaxUI->SetText(TimeToString(figures.totalTimeInRelaxation) + " / " +
                                    TimeToString(figures.length));
    improvementInRelaxUI->SetText(changeText);
}

void SummaryPanel::ShowMindfulness(const SessionFigures& figures) {
    const MindfulnessVerdict verdict = JudgeMindfulness(figures);
    const std::string word = Localized(verdict.wordKey);
    const std::string value = SignedPercent(verdict.value);
    summaryItems[MINDFULNESS_ITEM].value->SetText(
        ResultLine(verdict.color, word, Localized(mindfulnessRemarks[verdict.remark])));
    ShowRemarkIcon(*mindfulnessImprovementRemarkIcon, verdict.value);

    // Attention runs across and relaxation upwards. The first point is always at 0.5 across, and a
    // point beyond the chart is held at its edge.
    Pin(*preMindfulnessPoint, {SessionFigures::START_LEVEL, figures.relaxationBefore});
    Pin(*postMindfulnessPoint, {figures.attentionAfter, figures.relaxationAfter});
    // The label is looked up below the point's object, so it has to stay there in the scene.
    postMindfulnessPoint->Owner().FindBelow<Label>()->SetText(value);

    improvementInMindfulnessRemarkUI->SetText(formats::ToUpper(Localized(verdict.headingKey)));
    // A result out of balance has the verdict's word added after the number.
    improvementInMindfulnessUI->SetText(verdict.unbalanced ? value + ", " + word : value);
    improvementInMindfulnessDefinitionUI->SetText(
        Localized("Summary_ImprovementInMindfulnessDefinitionMain") + " " + Localized(verdict.definitionKey));
    LogDebug("Mindfulness went from {} to {}", figures.mindfulnessBefore, figures.mindfulnessAfter);
}

void SummaryPanel::ShowDebugReadOut(const SessionFigures& figures) {
    // `Mindfulness` turns its result negative when attention and relaxation are out of balance, so
    // the sign alone decides the wording.
    const auto mindful = [](float value) {
        return fmt::format("{:.3f} {}", value, value > 0 ? "MINDFUL" : "NOT MINDFUL");
    };
    resultDebug->SetText(fmt::format(
        "Attention {:.3f} > {:.3f}\nRelaxation {:.3f} > {:.3f}, first {:.3f}, last {:.3f}\n{} > {}",
        SessionFigures::START_LEVEL, figures.attentionAfter, figures.relaxationBefore,
        figures.relaxationAfter, figures.firstRelaxation, figures.lastRelaxation,
        mindful(figures.mindfulnessBefore), mindful(figures.mindfulnessAfter)));
    LogDebug("The shifted relaxation before the session is {}", figures.relaxationBefore);
}

// Only the sign of the change counts. At 0 the icon keeps its old sprite and turns fully
// transparent, so it is hidden without being switched off.
void SummaryPanel::ShowRemarkIcon(Image& icon, int change) const {
    if (change != 0) icon.sprite = change > 0 ? positiveRemark : negativeRemark;
    icon.color = WHITE.WithAlpha(change != 0 ? 1 : 0);
}

void SummaryPanel::SetMoodResults(int preMood, int postMood, bool passToEndEvent) {
    // The mood afterwards is named even when the one before is missing; the chart below needs
    // both.
    summaryItems[MOOD_ITEM].value->SetText(
        MoodChart::IsMood(postMood) ? Localized(MoodSurvey::MoodIndexToText(postMood)) : "");
    // A stored session that kept no answer shows none, rather than the first of the moods.
    showsMoodChange = MoodChart::IsMood(preMood) && MoodChart::IsMood(postMood);
    if (showsMoodChange) {
        moodChart.Show(preMood, postMood);
        using enum MoodRemark::Icon;
        const MoodRemark::Icon icon = SelectMoodRemark(preMood, postMood).icon;
        // Turns the kind of icon into the sign that `ShowRemarkIcon` goes by.
        ShowRemarkIcon(*moodRemarkIcon, icon == Hidden ? 0 : icon == Positive ? 1 : -1);
    } else {
        moodChart.ShowNone();
        ShowRemarkIcon(*moodRemarkIcon, 0);
    }

    // Comes after the display work, so the moods are already on the page when this throws.
    if (!record) throw std::logic_error("The summary has no record yet to put the moods in");
    record->moodAtStart = MoodSurvey::MoodName(preMood);
    record->moodAtEnd = MoodSurvey::MoodName(postMood);
    // The moods are the last part to go in, so the record is handed over here and not earlier.
    if (passToEndEvent) ExerciseTracker::instance->EndExerciseEvent(record);
}

void SummaryPanel::SetHeaderTexts(const std::string& date, const std::string& exerciseType,
                                  const std::string& exerciseName) {
    dateText->SetText(date);
    exerciseTypeText->SetText(exerciseType);
    exerciseNameText->SetText(exerciseName);
}

void SummaryPanel::SetExerciseImageAndIcon(const std::string& method, int exerciseNumber) {
    const auto show = [&](const std::vector<Sprite>& images, const Sprite& icon) {
        // Exercises count from 1: number 1 takes the first image, while 0 or a number past the
        // list clears the picture.
        const bool known = exerciseNumber >= 1 && exerciseNumber <= std::ssize(images);
        exerciseImage->sprite = known ? images[exerciseNumber - 1] : Sprite();
        exerciseIcon->sprite = icon;
    };
    // Upper case makes the search ignore case, and a method that contains several of the words
    // takes the first match in this order.
    const std::string name = formats::ToUpper(method);
    if (formats::Contains(name, "LISTEN")) return show(listenExerciseImages, listenExerciseIcon);
    if (formats::Contains(name, "BREATHE")) return show(breatheExerciseImages, breatheExerciseIcon);
    if (formats::Contains(name, "MOVE")) return show(moveExerciseImages, moveExerciseIcon);
    // A stored session of some other kind must not keep the picture of the one shown before.
    show({}, Sprite());
}

// Minutes do not roll over into hours: 65 seconds read 01:05, and 3725 read 62:05.
std::string SummaryPanel::TimeToString(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Picks the range closest to the percentage, at distance 0 when it lies inside. With ranges of 1
// to 10 and 20 to 30, 14 is 4 away from the first and 6 from the second, so the first wins. On a
// tie the earlier entry is taken, and an empty list gives an empty text. Each entry needs `minVal`
// no greater than `maxVal`, as `std::clamp` requires.
std::string SummaryPanel::SetRelaxationRemarks(int percentage) const {
    const auto nearest =
        std::ranges::min_element(relaxationValueToRemarks, {}, [&](const ValueToRemarks& entry) {
            // Subtracting as double keeps ranges that reach to the limits of int from overflowing.
            return std::abs(static_cast<double>(percentage) -
                            std::clamp(percentage, entry.minVal, entry.maxVal));
        });
    return nearest == relaxationValueToRemarks.end() ? "" : Localized(nearest->remarkMessageKey);
}

void SummaryPanel::Proceed() {
    Scenes().Load("MainMenuScene");
}

// Turning to a page replays its reveal from the start, even if the page was seen before.
void SummaryPanel::SetPage(int page) {
    animator->SetInteger("Page", page);
    if (page == RELAXATION_PAGE) Restart(relaxationGraphLineShowTask, RevealRelaxation());
    if (page == MOOD_PAGE) {
        Restart(moodGraphShowTask,
                Ease(REVEAL_SPEED, [this](float shown) { moodChart.Reveal(showsMoodChange ? shown : 0); }));
    }
    if (page == MINDFULNESS_PAGE) {
        Restart(mindfulnessGraphShowTask, Ease(REVEAL_SPEED, [this](float shown) {
                    mindfulnessGraphGreenzoneMask->fillAmount = shown;
                    mindfulnessGraphPointMask->SetAlpha(shown);
                }));
    }
}

// Poses once a frame along the curve. At a speed of 0.7 and frames of 0.1 seconds, t climbs by
// 0.07 to 0.98 before the loop ends. `pose` is taken by value, because the coroutine goes on after
// the caller's lambda is gone.
Task SummaryPanel::Ease(float speed, std::function<void(float)> pose) {
    for (float t = 0; t < 1; t += FrameTime() * speed) {
        pose(easeOutCurve(t));
        co_await NextFrame();
    }
    // The last step rarely lands on 1, so the end pose is set exactly.
    pose(1);
}

Task SummaryPanel::RevealRelaxation() {
    const auto drawRelaxation = [this](float shown) {
        relaxationChart.relaxationGraphLineMask->fillAmount = shown;
        relaxationChart.relaxationGraphGreenzoneMask->fillAmount = shown;
    };
    const auto drawAttention = [this](float shown) {
        relaxationChart.attentionGraphLineMask->fillAmount = shown;
    };
    // The mask may still be open from an earlier reveal, and the attention line has to wait for
    // relaxation.
    drawAttention(0);
    co_await Ease(REVEAL_SPEED, drawRelaxation);
    if (showAttentionGraph) co_await Ease(REVEAL_SPEED, drawAttention);
    // Opens the mask also when the easing was skipped.
    drawAttention(1);
}

void SummaryPanel::ShowRelaxationDetailDefinition(int index) {
    // Taps during an animation are dropped, so that two rows never move at once.
    if (relaxationDetailFocusAnimating) return;
    // `at` throws on a bad index before anything has changed.
    const std::string definition = Localized(relaxationDetails.at(index).detailDefinition);
    relaxationDetailDefinitionUI->Owner().FindBelow<Label>()->SetText(definition);
    Restart(relaxationDefinitionAnimateTask, AnimateFocus(index, true));
}

void SummaryPanel::HideRelaxationDetailDefinition(int index) {
    if (!relaxationDetailFocusAnimating) Restart(relaxationDefinitionAnimateTask, AnimateFocus(index, false));
}

void SummaryPanel::ResetRelaxationDetailFocus() {
    // The index is set only once a row has fully opened, so a call while it is still opening does
    // nothing.
    if (focusedRelaxationDetailIndex >= 0) HideRelaxationDetailDefinition(focusedRelaxationDetailIndex);
}

Task SummaryPanel::AnimateFocus(int index, bool focused) {
    // Closing runs the same poses backwards, from 1 to 0.
    const auto pose = [this, index, focused](float t) { PoseFocus(index, focused ? t : 1 - t); };
    ShowDetailButtons(index, focused);
    relaxationDetailFocusAnimating = true;
    co_await Ease(FOCUS_SPEED, pose);
    // Set after the movement, so that the index names a row at rest in focus, or -1 for none.
    focusedRelaxationDetailIndex = focused ? index : -1;
    relaxationDetailFocusAnimating = false;
}

void SummaryPanel::ShowDetailButtons(int index, bool focused) {
    relaxationDetails.at(index).closeBtn->SetActive(focused);
    relaxationDetails.at(index).infoBtn->SetActive(!focused);
}

// Poses the whole list for one degree of focus, from 0 at rest to 1. The chosen row slides from
// its own place to the shared focus height while the definition fades in and the other rows fade
// out.
void SummaryPanel::PoseFocus(int index, float focus) {
    const relaxationDetail& chosen = relaxationDetails[index];
    chosen.detailUITransform->SetY(Lerp(chosen.OrigPos.y, relaxationDetailYFocusPos, focus));
    relaxationDetailDefinitionUI->SetAlpha(focus);
    for (const relaxationDetail& detail : relaxationDetails) {
        if (&detail == &chosen) continue;
        auto& row = detail.detailUITransform->Owner().Get<AlphaGroup>();
        row.SetAlpha(1 - focus);
        // The other rows take touches again only when fully at rest: at a focus of 0.25 they show
        // at 0.75 but do not react.
        row.catchesTouches = focus <= 0;
    }
}

}  // namespace exercises
