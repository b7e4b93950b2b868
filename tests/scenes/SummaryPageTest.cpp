/*
 * Fills the page shown after an exercise with made-up readings and checks its texts, charts, tabs
 * and the record it leaves behind. The fixture's Show hands over the readings and moods, then
 * activates the page and lets half a second pass. Several tests call it twice on the same panel,
 * because nothing from an earlier session may remain.
 */
#include <limits>

#include <gmock/gmock.h>

#include "account/store/ExerciseRecord.h"
#include "foundation/palettes/UIReference.h"
#include "scenes/exercise/SummaryPage.h"
#include "scenes/kit/Theme.h"
#include "scenes/start/Localisation.h"
#include "support/Stage.h"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

class SummaryPage : public testing::Test, public support::Stage {
protected:
    SummaryPage() {
        Add<TextHandler>(SetUpLocalisation);
        Add<UIReference>().colors = {theme::green, theme::softText, theme::orange, theme::yellow};
        panel = BuildSummaryPage(Canvas(), [this] { done = true; });
    }

    using Stage::Run;

    /// Attention holds; relaxation is 0.5 for the first 20 seconds and then steps to its level.
    void Show(float attention, float relaxation, int seconds = 105, bool withHeadband = true) {
        // Ten samples precede the counted time, so 30 samples at 0.5 make the first 20 of the
        // session's seconds.
        std::vector<float> steps(seconds + 10, relaxation);
        std::fill_n(steps.begin(), 30, 0.5f);
        panel->SetRelaxationAndMindfulnessResults({}, std::vector(steps.size(), attention), steps, seconds, 0,
                                                  withHeadband, false);
        // The two numbers are moods before and after: 9 is stored as WORRIED and 0 as RELAXED.
        panel->SetMoodResults(9, 0, false);
        panel->Owner().SetActive(true);
        Run(0.5s);
    }

    Object& Named(const char* name) { return *panel->Owner().FindByName(name); }

    Ref<SummaryPanel> panel;
    bool done = false;
};

TEST_F(SummaryPage, ShowsTheFiguresAndFillsTheRecord) {
    Show(0.84f, 0.7f);
    EXPECT_EQ(panel->summaryItems[0].value->Text(),
              "<b><color=#7BDCA0>+17%</color></b> - You settled noticeably.");
    // The level steps up after 20 seconds and is first met in the 21st. 105 - 20 leaves the 85
    // seconds of the next line, 01:25.
    EXPECT_EQ(panel->timeTakenEnterRelaxUI->Text(), "00:21");
    EXPECT_EQ(panel->totalDurationInRelaxUI->Text(), "01:25 / 01:45");
    EXPECT_EQ(panel->improvementInMindfulnessUI->Text(), "+17%");
    // 67 at the end against the 50 of the opening seconds gives the +17% shown above.
    EXPECT_EQ(panel->record->avgRelaxationEnd, 67);
    EXPECT_EQ(panel->record->avgAttentionEnd, 70);
    EXPECT_EQ(panel->record->moodAtStart, "WORRIED");
    EXPECT_EQ(panel->record->moodAtEnd, "RELAXED");

    // Relaxation never leaves 0.5 this time, so there is no moment of entering it: the time
    // becomes dashes, and marker and icon disappear.
    Show(0.12f, 0.5f);
    EXPECT_EQ(panel->improvementInRelaxUI->Text(), "No change");
    EXPECT_EQ(panel->relaxationChart.relaxationGraphFinalValue->Text(), "+0%");
    EXPECT_EQ(panel->relaxationImprovementRemarkIcon->color.a, 0);
    EXPECT_EQ(panel->timeTakenEnterRelaxUI->Text(), "--:--");
    EXPECT_FALSE(panel->relaxationChart.relaxationGraphTimeMarkers.entry->Owner().IsActive());
    EXPECT_EQ(panel->improvementInMindfulnessUI->Text(), "-40%, Needs focus");

    Tap(Named("Done"));
    EXPECT_TRUE(done);
}

TEST_F(SummaryPage, AShortSessionShowsNoneOfTheLastOnesFigures) {
    Show(0.84f, 0.7f);
    // At 49 seconds the session is too short for figures, although the panel still holds those of
    // the longer one. The duration is recorded all the same.
    Show(0.84f, 0.7f, 49);
    Tap(Named("Relaxation"));
    Run(0.5s);
    EXPECT_FALSE(panel->timeTakenEnterRelaxUI->Owner().IsActive());
    EXPECT_TRUE(Named("NoFigures").IsActive());
    EXPECT_EQ(panel->record->duration, 49);
    EXPECT_EQ(panel->record->avgRelaxationEnd, 0);
}

TEST_F(SummaryPage, WithoutAHeadbandThereIsOnlyTheMood) {
    Show(0, 0, 105, false);
    EXPECT_TRUE(Named("MoodTab").IsActive());
    EXPECT_FALSE(Named("Relaxation").IsActive());
    EXPECT_FALSE(Named("Mindfulness").IsActive());
    EXPECT_EQ(panel->generalAdviceUI->Text(), Localized(panel->generalAdvices[0]));
}

TEST_F(SummaryPage, DrawsRelaxationBeforeAttention) {
    Show(0.84f, 0.7f);
    const RelaxationChart& chart = panel->relaxationChart;
    // Half a second in, the relaxation line is partly drawn and the attention line has not begun.
    EXPECT_NEAR(chart.relaxationGraphLineMask->fillAmount, 0.72, 0.05);
    EXPECT_EQ(chart.attentionGraphLineMask->fillAmount, 0);
    Run(2.5s);
    EXPECT_EQ(chart.attentionGraphLineMask->fillAmount, 1);
}

TEST_F(SummaryPage, ADefinitionOpensAndIsGoneWhenThePageComesBack) {
    Show(0.84f, 0.7f);
    const SummaryPanel::relaxationDetail& row = panel->relaxationDetails[1];
    Tap(*row.infoBtn);
    // Asks for another row's definition while one is open; the open one must stay.
    panel->ShowRelaxationDetailDefinition(0);
    Run(0.5s);
    EXPECT_EQ(row.detailUITransform->Position().y, panel->relaxationDetailYFocusPos);
    EXPECT_THAT(Named("Definition").FindBelow<Label>()->Text(), StartsWith("All the time"));

    Tap(*row.closeBtn);
    // The page is hidden right after the close button, before the row has had time to glide back.
    // The next showing must still find it in its original place.
    panel->Owner().SetActive(false);
    Show(0.84f, 0.7f);
    EXPECT_EQ(row.detailUITransform->Position(), row.OrigPos);
    EXPECT_EQ(panel->relaxationDetailDefinitionUI->Alpha(), 0);
    Tap(*row.infoBtn);
    EXPECT_TRUE(row.closeBtn->IsActive());
}

TEST_F(SummaryPage, WildReadingsStillMakeAPage) {
    using Limits = std::numeric_limits<float>;
    for (const float reading : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), -1e30f}) {
        Show(reading, reading);
        // Painting is part of the test, as a reading that isn't a number could also do harm in the
        // drawing.
        Paint();
    }
    // Values beyond a hundred percent either way get the outermost remarks.
    EXPECT_EQ(panel->SetRelaxationRemarks(-400), Localized("Summary_RelaxationFellFar"));
    EXPECT_EQ(panel->SetRelaxationRemarks(101), Localized("Summary_RelaxationRoseFar"));
}

}  // namespace
}  // namespace scenes
