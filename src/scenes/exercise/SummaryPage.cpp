/*
 * Builds the page that sums up a finished session: a header over the session's picture, three tabs
 * and a footer. The SummaryPanel is added first, and each builder then writes its labels, icons
 * and objects into the panel's fields. A tab's pill calls SetPage, and the animator's states,
 * chosen by the integer "Page", light the pill and show the matching tab. The order relaxation,
 * mood, mindfulness ties the names, the panel's items and the page numbers together.
 */
#include "scenes/exercise/SummaryPage.h"

#include "engine/ui/graphics/Box.h"
#include "foundation/localisation/TextHandler.h"
#include "scenes/exercise/ExercisePictures.h"
#include "scenes/exercise/summary/FigureViews.h"
#include "scenes/exercise/summary/MoodChartView.h"
#include "scenes/exercise/summary/SummaryKit.h"
#include "scenes/kit/Fonts.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr float PICTURE_HEIGHT = 200;
/// The backdrop's colour where the picture ends.
constexpr Color BELOW_PICTURE = Color::Hex(0x101E31);
/// At the top of the picture, where the header's texts lie on its brightest part.
constexpr float SCRIM_ALPHA = 0.65f;
constexpr Vec2 REMARK_ICON{32, 32};
constexpr float RESULT_HEIGHT = 44;
constexpr float TAB_FADE_SECONDS = 0.2f;
constexpr TextStyle TAB_TEXT = TextStyle{14, FontWeight::SemiBold, theme::softText}.Centered().OneLine();
// Each name serves as the pill's name, the animator state's name and, after "Summary_", the key of
// the pill's text. The order must match that of `summaryItems`.
constexpr std::array TAB_NAMES = {"Relaxation", "Mood", "Mindfulness"};

void SetTables(SummaryPanel& panel) {
    // Each row holds a text key with its lowest and highest value. The rows cover the whole
    // numbers from -100 to 100 without gap or overlap: -11 ends the first row and -10 starts the
    // second, 10 ends "Rose" and 11 starts "RoseWell", and 0 has a row to itself.
    panel.relaxationValueToRemarks = {
        {"Summary_RelaxationFellFar", -100, -11}, {"Summary_RelaxationFell", -10, -1},
        {"Summary_RelaxationSteady", 0, 0},       {"Summary_RelaxationRose", 1, 10},
        {"Summary_RelaxationRoseWell", 11, 24},   {"Summary_RelaxationRoseFar", 25, 100}};
    // These two lists carry no ranges, so a text is told apart by its place: keep the order when
    // changing one.
    panel.mindfulnessRemarks = {"Summary_MindfulnessRose", "Summary_MindfulnessSteady",
                                "Summary_MindfulnessFell", "Summary_MindfulnessTense",
                                "Summary_MindfulnessDrowsy"};
    panel.generalAdvices = {"Summary_AdviceReturn", "Summary_AdviceLonger", "Summary_AdviceSettle",
                            "Summary_AdviceRest"};
}

void SetPictures(SummaryPanel& panel) {
    panel.positiveRemark = LoadSprite("summary/better");
    panel.negativeRemark = LoadSprite("summary/worse");
    panel.breatheExerciseIcon = LoadSprite("icons/breathe");
    panel.listenExerciseIcon = LoadSprite("icons/listen");
    panel.moveExerciseIcon = LoadSprite("icons/move");
    // Not const, so that the three sets can be moved into the panel instead of copied.
    ExercisePictures pictures = LoadExercisePictures();
    panel.breatheExerciseImages = std::move(pictures.breathe);
    panel.listenExerciseImages = std::move(pictures.listen);
    panel.moveExerciseImages = std::move(pictures.move);
}

/// The session's picture, which fades into the page behind the header.
void HeaderPicture(Object& page, SummaryPanel& panel) {
    Overlay(page, "Picture", [&](Object& picture) {
        picture.Transform().DockTop(PICTURE_HEIGHT);
        panel.exerciseImage = picture.Add<Image>(Sprite(), Image::Fit::Cover);
        // Runs from 0.65 alpha at the top to the solid colour at the bottom, so the picture has no
        // visible lower edge against the backdrop.
        picture.AddChild("Scrim").Add<Box>(
            BoxStyle{.color = BELOW_PICTURE.WithAlpha(SCRIM_ALPHA), .fadeTo = BELOW_PICTURE});
    });
}

void Header(Object& column, SummaryPanel& panel) {
    // The name and the advice are added by the blueprint, while the icon, kind and date are made
    // by ResultHeader and come back in its result.
    const ResultHeading heading = ResultHeader(column, [&](Object& header) {
        panel.exerciseNameText = Value(header, "Name", theme::title.Shortened());
        panel.generalAdviceUI = Value(header, "Advice", theme::cardText);
    });
    panel.exerciseIcon = heading.icon;
    panel.exerciseTypeText = heading.kind;
    panel.dateText = heading.date;
}

void TabPills(Object& column, SummaryPanel& panel) {
    const Insets margins{theme::gutter, theme::gutter, 0, theme::tightGap};
    // The margins belong to this outer column, so hiding the panel's tabBar takes them away along
    // with the pills.
    panel.tabBar = Column(column, {.name = "TabBar", .padding = margins}, {});
    Object& bar = Row(*panel.tabBar, {.name = "Tabs"}, {});
    bar.Add<Box>(BoxStyle{theme::card, Box::ROUND});
    for (int i = 0; i < std::ssize(TAB_NAMES); ++i) {
        Object& pill = Wish(bar.AddChild(TAB_NAMES[i]), {.height = theme::touchTarget, .flex = 1});
        // The coloured part is smaller than the pill, which keeps the full touch height.
        // SwitchByPage looks for a Box and a Label below the pill, so this should stay the first
        // of each.
        Object& light = pill.AddChild("Light");
        light.Transform().Stretch(Insets::All(theme::tightGap));
        light.Add<Box>(BoxStyle{TRANSPARENT, Box::ROUND});
        // A long name shrinks rather than touch the edge of its pill.
        Text(light, std::string("Summary_") + TAB_NAMES[i], TAB_TEXT)
            .Transform()
            .Stretch(Insets::Symmetric(2 * theme::tightGap, 0));
        auto& button = pill.Add<Button>();
        // Added before SetPage, so the relaxation tab's detail focus is cleared before the page
        // turns.
        button.onClick.Add(panel, &SummaryPanel::ResetRelaxationDetailFocus);
        // Pages count from 1, so the Mood pill at index 1 asks for page 2. A "Page" of 0 matches
        // no tab.
        button.onClick.Add(panel, &SummaryPanel::SetPage, i + 1);
        panel.summaryItems[i].tab = pill;
    }
}

/// The line that sums a tab up, and then the icon of its remark.
Object& ResultRow(Object& column, Ref<Image>& icon, const Blueprint& line) {
    const Stack stack{.name = "Result", .spacing = theme::gap, .wish = {.minHeight = RESULT_HEIGHT}};
    return Row(column, stack, [&](Object& row) {
        line(row);
        icon = Picture(row, "", REMARK_ICON);
    });
}

/// A tab's figures, and the note that stands in their place when there are none. Returns their column.
Object& Figures(Object& tab, SummaryPanel& panel, SummaryPanel::Item& item, Ref<Image>& icon) {
    Object& note = Column(tab, {.name = "NoFigures", .wish = {.flex = 1}}, [](Object& column) {
        EmptyState(column, {"summary/no-figures", "Summary_NoFiguresTitle", "Summary_NoFiguresText"});
    });
    // The note starts active and the figures inactive, so the tab reads as empty until that is
    // switched. The panel holds both in lists, with relaxation first and mindfulness second; the
    // mood tab adds to neither.
    panel.noFiguresNotes.emplace_back(note);

    Object& view = Column(tab, {.name = "Figures", .spacing = theme::gap, .wish = {.flex = 1}}, {});
    view.SetActive(false);
    panel.figureViews.emplace_back(view);
    ResultRow(view, icon, [&](Object& row) {
        item.value =
            Wish(row.AddChild("Value"), {.flex = 1})
                .Add<RichLabel>(LabelStyle{.font = FontOf(Language::EN), .size = theme::heading.size});
        item.value->color = theme::text;
    });
    // The column already holds the result row, so what the caller adds lies below it.
    return view;
}

void MoodTab(Object& tab, SummaryPanel& panel) {
    ResultRow(tab, panel.moodRemarkIcon, [&](Object& row) {
        Text(row, "Summary_YouFeel", theme::softBody.OneLine());
        // Index 1 is the mood item, as in TAB_NAMES.
        panel.summaryItems[1].value = Value(row, "Value", theme::subtitle.OneLine());
        Wish(panel.summaryItems[1].value->Owner(), {.flex = 1});
    });
    panel.moodChart = BuildMoodChart(tab);
}

/// Gives the animator a state for each tab, which lights its pill and fades its page in.
void SwitchByPage(SummaryPanel& panel, const std::array<Ref<Object>, 3>& tabs) {
    // A state without a pose, which leaves the tabs as they were built.
    panel.animator->AddState({.name = "Closed"});
    for (int shown = 0; shown < std::ssize(tabs); ++shown) {
        // The pose runs long after this function, so the array and the index are captured by
        // value. The array is a local of Tabs, and a reference to it would dangle.
        const auto pose = [&panel, tabs, shown](float progress) {
            // Sets each pill and each tab anew, so the result does not depend on which tab was
            // shown before.
            for (int i = 0; i < std::ssize(tabs); ++i) {
                const Object& pill = *panel.summaryItems[i].tab;
                pill.FindBelow<Box>()->color = i == shown ? theme::accent : TRANSPARENT;
                pill.FindBelow<Label>()->color = i == shown ? theme::onAccent : TAB_TEXT.color;
                tabs[i]->SetActive(i == shown);
            }
            // The group is added the first time a tab is shown and found again afterwards.
            tabs[shown]->GetOrAdd<AlphaGroup>().SetAlpha(progress);
        };
        const auto chosen = [shown](const Animator& animator) {
            // Undoes the shift made by the pills: `shown` 2, mindfulness, answers to page 3.
            return animator.GetInteger("Page") == shown + 1;
        };
        panel.animator->AddState({.name = TAB_NAMES[shown], .seconds = TAB_FADE_SECONDS, .pose = pose});
        panel.animator->AddTransition({.to = TAB_NAMES[shown], .when = chosen});
    }
}

void Tabs(Object& column, SummaryPanel& panel) {
    std::array<Ref<Object>, 3> tabs;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const Stack stack{.name = std::string(TAB_NAMES[i]) + "Tab",
                          .padding = {theme::gutter, theme::gutter, 2 * theme::tightGap, 0},
                          .spacing = theme::gap};
        tabs[i] = ScrollColumn(column, stack, {});
        // The relaxation tab shows from the start, before the animator has entered a tab's state.
        tabs[i]->SetActive(i == 0);
    }
    // Binds by position and needs exactly three items, so a fourth tab would mean a change here,
    // in the array above and in SwitchByPage.
    auto& [relaxation, mood, mindfulness] = panel.summaryItems;
    // The content goes into the scroll column's first child and not into the column itself, or it
    // would not scroll with it.
    BuildRelaxationView(Figures(tabs[0]->Child(0), panel, relaxation, panel.relaxationImprovementRemarkIcon),
                        panel);
    MoodTab(tabs[1]->Child(0), panel);
    BuildMindfulnessView(
        Figures(tabs[2]->Child(0), panel, mindfulness, panel.mindfulnessImprovementRemarkIcon), panel);
    SwitchByPage(panel, tabs);
}

void Footer(Object& column, SummaryPanel& panel, const Action& onDone) {
    const auto debugCard = [&](Object& footer) {
        Card(footer, {.name = "Debug"},
             [&](Object& card) { panel.resultDebug = Value(card, "ReadOut", theme::caption); });
    };
    // `onDone` is copied, since the click comes long after the caller's argument may be gone. An
    // empty action falls back to the panel's own Proceed.
    ResultFooter(
        column, "Btn_SummaryDone", [&panel, onDone] { onDone ? onDone() : panel.Proceed(); }, debugCard);
}

}  // namespace

SummaryPanel& BuildSummaryPage(Object& canvas, const Action& onDone) {
    const Object& summary = ResultPage(canvas, "Summary", [&](Object& page) {
        auto& panel = page.Add<SummaryPanel>();
        panel.animator = page.Add<Animator>();
        // The tables and pictures are filled in before the views are built, so the panel already
        // has them when the views attach to it.
        SetTables(panel);
        SetPictures(panel);

        // Backdrop, picture and column are built from back to front, which leaves the header's
        // texts on top of the shaded picture.
        Backdrop(page);
        HeaderPicture(page, panel);
        ContentColumn(page, [&](Object& column) {
            Header(column, panel);
            TabPills(column, panel);
            Tabs(column, panel);
            Footer(column, panel, onDone);
        });
    });
    return summary.Get<SummaryPanel>();
}

}  // namespace scenes
