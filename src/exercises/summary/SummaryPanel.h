#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "exercises/summary/MoodChart.h"
#include "exercises/summary/RelaxationChart.h"
#include "exercises/summary/SessionFigures.h"

namespace account {
struct ClassicExerciseRecord;
}

namespace exercises {

/// The result page of Breathe, Listen and Move. It shows a session's figures on three tabs and fills its
/// record. The history replays stored sessions through it, and hands nothing on.
class SummaryPanel : public Component {
public:
    /// The seconds of the relaxation baseline.
    static constexpr int PRESESSION_VALUES_TO_AVERAGE = SessionFigures::BASELINE_SECONDS;
    /// Of the day in the header, in local time.
    static constexpr const char* DATE_FORMAT = "yyyy/MM/dd";

    /// The values of the animator's integer "Page".
    enum Page { RELAXATION_PAGE = 1, MOOD_PAGE, MINDFULNESS_PAGE };

    /// A tab, and the line that sums it up.
    struct Item {
        Ref<Object> tab;
        Ref<Label> value;
    };

    /// The bounds are inclusive, in whole percent.
    struct ValueToRemarks {
        std::string remarkMessageKey;
        int minVal = 0;
        int maxVal = 0;
    };

    struct relaxationDetail {
        std::string detailName;
        std::string detailDefinition;
        /// Its object has an `AlphaGroup`.
        Ref<RectTransform> detailUITransform;
        Ref<Label> nameUI;
        Ref<Label> valueUI;
        Ref<Object> infoBtn;
        Ref<Object> closeBtn;
        Vec2 OrigPos;
    };

    Ref<Image> exerciseImage, exerciseIcon;
    std::vector<Sprite> breatheExerciseImages, listenExerciseImages, moveExerciseImages;
    Sprite breatheExerciseIcon, listenExerciseIcon, moveExerciseIcon;
    Ref<Label> dateText, exerciseTypeText, exerciseNameText;
    Ref<Label> generalAdviceUI;
    std::array<std::string, 4> generalAdvices;

    /// In the order of the pages.
    std::array<Item, 3> summaryItems;
    /// Hidden when only the mood is left to choose.
    Ref<Object> tabBar;
    /// What shows the figures, and what stands in its place when a session has none.
    std::vector<Ref<Object>> figureViews, noFiguresNotes;
    Ref<Image> relaxationImprovementRemarkIcon, moodRemarkIcon, mindfulnessImprovementRemarkIcon;
    Sprite positiveRemark, negativeRemark;

    RelaxationChart relaxationChart;
    Ref<Label> timeTakenEnterRelaxUI, totalDurationInRelaxUI, improvementInRelaxUI;
    std::vector<ValueToRemarks> relaxationValueToRemarks;
    std::vector<relaxationDetail> relaxationDetails;
    float relaxationDetailYFocusPos = 0;
    /// With a label on or below it.
    Ref<AlphaGroup> relaxationDetailDefinitionUI;

    MoodChart moodChart;

    Ref<FillMask> mindfulnessGraphGreenzoneMask;
    Ref<AlphaGroup> mindfulnessGraphPointMask;
    /// The second has a label below it.
    Ref<RectTransform> preMindfulnessPoint, postMindfulnessPoint;
    Ref<Label> improvementInMindfulnessRemarkUI, improvementInMindfulnessUI;
    Ref<Label> improvementInMindfulnessDefinitionUI;
    std::array<std::string, 5> mindfulnessRemarks;

    Ref<Label> resultDebug;
    Ref<Animator> animator;
    Curve easeOutCurve = EaseOut;

    /// Of the session that is shown.
    std::shared_ptr<ClassicExerciseRecord> record;

    /// Starts a new record, and shows all but the mood. The lists hold a raw reading for each second, those
    /// of the opening instructions first.
    void SetRelaxationAndMindfulnessResults(const Sprite& exerciseImageSprite,
                                            const std::vector<float>& attentionValues,
                                            const std::vector<float>& relaxationValues,
                                            int secondsElapsedAfterPre, int postSessionDuration,
                                            bool isWithKelvirune, bool processAveraging);
    /// Completes that record. With `passToEndEvent` it goes to the `ExerciseTracker`, to be stored and sent.
    void SetMoodResults(int preMood, int postMood, bool passToEndEvent);
    void SetHeaderTexts(const std::string& date, const std::string& exerciseType,
                        const std::string& exerciseName);
    /// A number or a method that has no picture shows none.
    void SetExerciseImageAndIcon(const std::string& method, int exerciseNumber);

    /// Negative when the two are out of balance.
    static float CalculateMindfulness(float attention, float relaxation) {
        return Mindfulness(attention, relaxation);
    }
    static std::string TimeToString(int seconds);
    /// The remark whose range holds the change, or lies nearest to it.
    std::string SetRelaxationRemarks(int percentage) const;

    void Proceed();
    void SetPage(int page);
    void ShowRelaxationDetailDefinition(int index);
    void HideRelaxationDetailDefinition(int index);
    void ResetRelaxationDetailFocus();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowRelaxation(const SessionFigures& figures);
    void ShowMindfulness(const SessionFigures& figures);
    void ShowDebugReadOut(const SessionFigures& figures);
    /// By the sign of the change.
    void ShowRemarkIcon(Image& icon, int change) const;

    Task Ease(float speed, std::function<void(float)> pose);
    Task RevealRelaxation();
    Task AnimateFocus(int index, bool focused);
    void ShowDetailButtons(int index, bool focused);
    void PoseFocus(int index, float focus);

    /// Both moods of the session shown are known.
    bool showsMoodChange = true;

    Page openingPage = MOOD_PAGE;
    bool showAttentionGraph = false;
    int focusedRelaxationDetailIndex = -1;
    bool relaxationDetailFocusAnimating = false;
    TaskSlot relaxationDefinitionAnimateTask;
    TaskSlot relaxationGraphLineShowTask, moodGraphShowTask, mindfulnessGraphShowTask;
};

}  // namespace exercises
