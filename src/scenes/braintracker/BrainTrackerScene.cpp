/*
 * Assembles the brain tracker scene: an intro page, a live view with graphs and vitals, a mood
 * survey and a summary. The manager is created first, because the pages register themselves in its
 * fields and bind their buttons to it. The live view has a panel component of its own, which gets
 * the graph lines, labels and buttons and handles starting and stopping a recording. From the
 * intro the way back leaves for the main menu, while from the live view it returns to the intro.
 */
#include "scenes/braintracker/BrainTrackerScene.h"

#include "engine/ui/graphics/Box.h"
#include "exercises/braintracker/BrainTrackerPanel.h"
#include "exercises/braintracker/Exercise_BrainTracker_Manager.h"
#include "exercises/session/SessionFrame.h"
#include "foundation/widgets/BlinkingObject.h"
#include "scenes/braintracker/TrackerSummaryPage.h"
#include "scenes/exercise/MoodSurveyPage.h"
#include "scenes/exercise/SessionOverlay.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/PopUps.h"

namespace scenes {
namespace {

using exercises::BrainTrackerPanel;
using exercises::MovingLineGraph;
using Manager = exercises::Exercise_BrainTracker_Manager;

constexpr float DOT_SIZE = 10;
constexpr TextStyle CLOCK = TextStyle{30, FontWeight::Light, theme::text}.RightAligned().OneLine();
constexpr TextStyle VITAL = TextStyle{28, FontWeight::SemiBold, theme::text}.OneLine();
/// The raw line lies faint under the smoothed one.
constexpr float RAW_ALPHA = 0.4f;
// The raw line is thinner as well as fainter, so the smoothed one stands out where the two cross.
constexpr float RAW_THICKNESS = 1.25f;
constexpr float SMOOTHENED_THICKNESS = 2.25f;
/// Where a line rests until values reach it.
constexpr float RESTING_HEIGHT = 0.5f;

void BuildIntro(Object& canvas, Manager& manager) {
    Object& page = Page(canvas, "Intro", [&](Object& column) {
        // The intro is the scene's first page, so its way back leaves the scene instead of
        // changing the manager's state.
        TopBar(column, "UI_BrainTracker").onClick.Add(manager, [] { exercises::ReturnToMainMenu(); });
        const Insets padding = Insets::Symmetric(theme::gutter, 0);
        Column(column, {.name = "Body", .padding = padding, .spacing = theme::gap, .wish = {.flex = 1}},
               [](Object& body) {
                   Feature(body, {"braintracker/intro", "UI_TrackerIntroTitle", "UI_TrackerIntroText"});
                   Row(body, {.name = "Requirement", .spacing = theme::gap}, [](Object& row) {
                       Icon(row, "headband", theme::accent);
                       Wish(Text(row, "UI_TrackerNeedsHeadband", theme::caption).Owner(), {.flex = 1});
                   });
               });
        PageFooter(column, [&](Object& footer) {
            // The button only asks to enter: the manager decides, and it holds the headband prompt
            // set below for a refusal.
            PrimaryButton(footer, "Start", "Btn_TrackerBegin")
                .onClick.Add(manager, &Manager::TryEnterExercise);
        });
    });
    // Over the picture, where it hides none of the words below.
    manager.kv2IsRequiredPrompt = Toast(page, "UI_TrackerHeadbandRequired", Align::Start);
    // The manager keeps the page as a panel with a fade, made from the finished page.
    manager.introPanel = Panel(page, Entrance::Fade);
}

// Puts a drawn line and the component that moves it on one object that fills the plot. Lines made
// for the same plot therefore share its area and lie exactly over each other.
MovingLineGraph& Line(Object& plot, std::string name, Color color, float thickness) {
    Object& object = Overlay(plot, std::move(name));
    auto& line = object.Add<PolyLine>();
    line.color = color;
    line.thickness = thickness;
    auto& graph = object.Add<MovingLineGraph>();
    graph.line = line;
    // A share of the plot's height, not a measured value: in a plot 120 units high the line starts
    // at 60.
    graph.startingYPercentageValue = RESTING_HEIGHT;
    return graph;
}

struct GraphLook {
    std::string name;
    std::string key;
    Color color;
};

// Fills two of the panel's fields through the reference parameters, so each call must name the raw
// and the smoothed field of the same signal, in that order.
void GraphCard(Object& parent, const GraphLook& look, Ref<MovingLineGraph>& raw,
               Ref<MovingLineGraph>& smoothened) {
    // The graph cards have equal flex and so share the height that the vitals leave: 600 units,
    // gaps aside, give 200 to each of three.
    Card(parent, {.name = look.name, .spacing = theme::gap, .wish = {.flex = 1}}, [&](Object& card) {
        Text(card, look.key, theme::caption.In(look.color).OneLine()).Owner();
        Object& plot = Wish(card.AddChild("Plot"), {.flex = 1});
        // The raw line is made first, so the smoothed one is drawn over it.
        raw = Line(plot, "Raw", look.color.WithAlpha(RAW_ALPHA), RAW_THICKNESS);
        smoothened = Line(plot, "Smoothened", look.color, SMOOTHENED_THICKNESS);
    });
}

/// Shows a dash until the first sample.
Label& VitalCard(Object& row, std::string name, const std::string& key) {
    // Set inside the blueprint, which Card runs before it returns, so the pointer is filled by the
    // time it is dereferenced below.
    Label* value = nullptr;
    Card(row, {.name = std::move(name), .spacing = theme::tightGap, .wish = {.flex = 1}}, [&](Object& card) {
        Text(card, key, theme::caption.OneLine());
        value = &Value(card, "Value", VITAL);
        value->SetText("--");
    });
    return *value;
}

// Holds two prompts that take turns at the left and a clock at the right. Both prompts take the
// spare width, so the clock stays where it is when one replaces the other.
void StatusRow(Object& column, BrainTrackerPanel& panel) {
    const Insets padding = Insets::Symmetric(theme::gutter, 0);
    Row(column, {.name = "Status", .padding = padding, .spacing = theme::gap}, [&](Object& row) {
        const Stack prompt{.name = "Recording", .spacing = 2 * theme::tightGap, .wish = {.flex = 1}};
        // The whole group is kept as the prompt, so hiding it takes the dot and the words away
        // together.
        panel.recordingPrompt = Row(row, prompt, [](Object& mark) {
            Object& dot = Wish(mark.AddChild("Dot"), {.width = DOT_SIZE, .height = DOT_SIZE});
            dot.Add<Box>(BoxStyle{theme::red, Box::ROUND});
            dot.Add<AlphaGroup>();
            dot.Add<BlinkingObject>();
            Text(mark, "UI_TrackerRecording", theme::caption.OneLine());
        });
        // Starts in the idle state: the ready prompt shows, and recording has not begun.
        panel.recordingPrompt->SetActive(false);
        panel.readyPrompt = Text(row, "UI_TrackerReady", theme::caption).Owner();
        Wish(*panel.readyPrompt, {.flex = 1});
        panel.timeElapsedUI = Value(row, "Clock", CLOCK);
        // Stands in until the panel writes a time, so the clock is not blank before the first
        // recording.
        panel.timeElapsedUI->SetText("00:00");
    });
}

void BuildLiveView(Object& canvas, Manager& manager) {
    Object& view = Overlay(canvas, "LiveView");
    // Switched off before the panel component is added, so the graphs, labels and buttons below
    // are bound while the view is inactive.
    view.SetActive(false);
    // Keeps taps on the empty parts of the view from reaching the intro page, which lies beneath
    // it on the same canvas.
    view.Add<InputBlocker>();
    Backdrop(view);
    auto& panel = view.Add<BrainTrackerPanel>();
    manager.brainTrackerPanel = panel;
    // Read once, while the scene is built, so the instance has to be set before then.
    panel.bkvm = BKV_Manager::instance;
    ContentColumn(view, [&](Object& column) {
        // The panel keeps the button's object rather than the button, which lets it show or hide
        // the way back; the click itself is bound to the manager.
        panel.backBtn = TopBar(column, "UI_BrainTracker").Owner();
        panel.backBtn->Get<Button>().onClick.Add(
            manager, [&manager] { manager.ChangeSceneState(Manager::SCENESTATE::INTRO); });
        StatusRow(column, panel);
        const Stack graphs{.name = "Graphs",
                           .padding = {theme::gutter, theme::gutter, theme::gap, 0},
                           .spacing = theme::gap,
                           .wish = {.flex = 1}};
        Column(column, graphs, [&](Object& cards) {
            // The colour tells the signals apart: it tints the caption and both lines, the raw one
            // at 0.4 of full opacity.
            GraphCard(cards, {"Attention", "UI_TrackerAttention", theme::attention}, panel.attentionGraph,
                      panel.smoothenedAttentionGraph);
            GraphCard(cards, {"Relaxation", "UI_TrackerRelaxation", theme::relaxation}, panel.relaxationGraph,
                      panel.smoothenedRelaxationGraph);
            GraphCard(cards, {"Workload", "UI_TrackerWorkload", theme::workload}, panel.mentalWorkloadGraph,
                      panel.smoothenedMentalWorkloadGraph);
            Row(cards, {.name = "Vitals", .spacing = theme::gap}, [&](Object& row) {
                panel.heartrateUI = VitalCard(row, "HeartRate", "UI_TrackerHeartRate");
                panel.spo2UI = VitalCard(row, "Spo2", "UI_TrackerSpo2");
            });
        });
        PageFooter(column, [&](Object& footer) {
            // Start and stop share the footer and one of them shows at a time. Both are bound to
            // the panel here, and it gets their objects so that it can swap them.
            Button& start = PrimaryButton(footer, "Start", "Btn_TrackerStart");
            start.onClick.Add(panel, &BrainTrackerPanel::StartRecording);
            panel.startBtn = start.Owner();
            Button& stop = PrimaryButton(footer, "Stop", "Btn_TrackerStop");
            stop.onClick.Add(panel, &BrainTrackerPanel::StopRecording);
            panel.stopBtn = stop.Owner();
            // Nothing is being recorded at first, so only the start button is offered.
            panel.stopBtn->SetActive(false);
        });
    });
}

}  // namespace

void BuildBrainTrackerScene(Object& scene, const platform::BuildSettings& settings) {
    BuildPalette(scene);
    // Has to exist before the canvas is filled, since the page builders take it by reference.
    auto& manager = scene.AddChild("BrainTracker").Add<Manager>();
    Canvas(scene, Sheet::Pages, [&](Object& canvas) {
        BuildIntro(canvas, manager);
        BuildLiveView(canvas, manager);
        manager.moodSurvey = BuildMoodSurvey(canvas);
        manager.summaryPanel = BuildTrackerSummaryPage(canvas);
        // The page's builder takes no settings, so the password is handed over here, once the
        // panel exists.
        manager.summaryPanel->exportPassword = settings.exportPassword;
    });
    // Built after the canvas with the pages, as the pop-ups belong to the scene and not to one
    // page.
    BuildPopUpPanel(scene);
}

}  // namespace scenes
