/*
 * Builds the brain tracker's result page: a heading, a row of five tabs, one page for each tab and
 * a footer button. The builders fill the summary panel's fields with labels, lines and graphs, and
 * leave the values to the panel. Tabs, pages and colours are three arrays matched by index, so
 * their order must agree. A tap only changes which page is active and how the tabs look; it builds
 * nothing new.
 */
#include "scenes/braintracker/TrackerSummaryPage.h"

#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Mask.h"
#include "foundation/localisation/LocalizeText.h"
#include "foundation/localisation/TextHandler.h"
#include "scenes/exercise/summary/MoodChartView.h"
#include "scenes/exercise/summary/SummaryKit.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr float TAB_HEIGHT = 92;
constexpr float THUMBNAIL_HEIGHT = 22;
constexpr float GRAPH_HEIGHT = 150;
constexpr float RAW_ALPHA = 0.4f;
constexpr float GUIDE_ALPHA = 0.35f;
constexpr float SMOOTH_LINE = 2.5f;
constexpr TextStyle TAB_NAME = theme::finePrint.Centered();
constexpr TextStyle TAB_FIGURE = TextStyle{17, FontWeight::SemiBold, theme::text}.Centered().OneLine();
constexpr TextStyle TAB_SECOND_FIGURE = theme::finePrint.In(theme::text).Centered();

/// The look of one signal on its tab and its graph.
struct Signal {
    // Serves both as the start of object names and as the end of text keys, so changing it also
    // changes which texts are looked up.
    const char* name;
    Color color;
};

constexpr Signal ATTENTION{"Attention", theme::attention};
constexpr Signal RELAXATION{"Relaxation", theme::relaxation};
constexpr Signal WORKLOAD{"Workload", theme::workload};
constexpr Signal HEART_RATE{"HeartRate", theme::red};
constexpr Signal SPO2{"Spo2", theme::brainTracker.bright};
// Only the tab and its page use this one. The two graphs on that page have signals of their own,
// above, with their own colours.
constexpr Signal HEART{"Heart", theme::red};
constexpr Signal MOOD{"Mood", theme::accent};
// Sizes the three arrays of TabSwitch. A new tab needs this raised and an entry added to each of
// them.
constexpr int TAB_COUNT = 5;

// Makes the text key that a signal's labels start from: "Attention" gives
// "TrackerSummary_Attention", to which callers add "Tab" or "Note" for the other texts.
std::string Key(const Signal& signal) {
    return std::string("TrackerSummary_") + signal.name;
}

/// Lights one tab and shows its page.
struct TabSwitch {
    std::array<Ref<Object>, TAB_COUNT> tabs;
    std::array<Ref<Object>, TAB_COUNT> pages;
    std::array<Color, TAB_COUNT> colors;

    // Sets all the tabs on each call instead of remembering the last one, so choosing the same tab
    // twice changes nothing. The index must lie from 0 to 4, or no page would be left showing.
    void Choose(int chosen) const {
        for (int i = 0; i < TAB_COUNT; ++i) {
            Box& box = *tabs[i]->FindBelow<Box>();
            // Only the border's colour changes. Its width is there from the start, so a tab does
            // not shift or resize when it lights up.
            box.border = i == chosen ? colors[i] : TRANSPARENT;
            box.color = i == chosen ? theme::card : theme::card.WithAlpha(0.55f);
            pages[i]->SetActive(i == chosen);
        }
    }
};

void Header(Object& column, BrainTracker_SummaryPanel& panel) {
    const ResultHeading heading = ResultHeader(column, [](Object& header) {
        Text(header, "TrackerSummary_Title", theme::title.Shortened());
        Text(header, "TrackerSummary_Advice", theme::cardText.In(theme::softText));
    });
    // The heading is const, but its members refer to the real widgets, so they can still be
    // changed through it.
    heading.icon.sprite = LoadSprite("icons/brain-tracker");
    heading.icon.color = theme::brainTracker.bright;
    heading.kind.Owner().Add<LocalizeText>().messageKey = "UI_BrainTracker";
    // Left without a text here; the panel gets the label and writes the date.
    panel.dateText = heading.date;
}

enum class Tile { Signal, Heart, Mood };

/// A tab to tap: what it is, its figure and, but for the mood, its course. The heart's adds the SpO2.
Object& TabTile(Object& row, const Signal& signal, BrainTracker_SummaryPanel_Tab& tab, Tile kind) {
    const Stack stack{.name = std::string(signal.name) + "Tab",
                      .padding = Insets::Symmetric(theme::tightGap, theme::gap),
                      .spacing = theme::tightGap,
                      .justify = Align::Center,
                      .wish = {.height = TAB_HEIGHT, .flex = 1}};
    return Column(row, stack, [&](Object& tile) {
        tile.Add<Box>(BoxStyle{.color = theme::card, .radius = theme::gap, .borderWidth = theme::lineWidth});
        // Gets its action in Tabs, once the page that it should show exists.
        tile.Add<Button>();
        Text(tile, Key(signal) + "Tab", TAB_NAME);
        // Only the heart has two figures, so value2UI stays unset on the other tabs.
        if (kind == Tile::Heart) {
            const Stack figures{.name = "Figures", .spacing = theme::tightGap, .justify = Align::Center};
            Row(tile, figures, [&](Object& figuresRow) {
                tab.valueUI = Value(figuresRow, "Value", TAB_FIGURE);
                tab.value2UI = Value(figuresRow, "Value2", TAB_SECOND_FIGURE);
            });
        } else {
            tab.valueUI = Value(tile, "Value", TAB_FIGURE);
        }
        // The mood's tile gets this space too, though no line is put in it, so its name and figure
        // stand level with those of its neighbours.
        Object& plot = Wish(tile.AddChild("Thumbnail"), {.height = THUMBNAIL_HEIGHT});
        if (kind != Tile::Mood) tab.lineGraph = GraphLine(plot, "Line", signal.color, theme::lineWidth);
    });
}

/// Faint lines across a graph at a quarter, a half and three quarters of its height.
void Guides(Object& view) {
    for (const float height : {0.25f, 0.5f, 0.75f}) {
        Object& guide = view.AddChild("Guide");
        // Both anchors have the same height, so the guide is as wide as the view and has no height
        // of its own; the size delta then makes it one unit thick. In a view 120 units high the
        // guides lie at 30, 60 and 90.
        guide.Transform().SetAnchors({0, height}, {1, height});
        guide.Transform().SetSizeDelta({0, 1});
        guide.Add<Box>(BoxStyle{theme::outline.WithAlpha(GUIDE_ALPHA)});
    }
}

/// A signal, a point per second, in a view of a minute that scrolls sideways, with the times under its edges.
Ref<BrainTracker_SummaryPanel_Graph> Graph(Object& column, const Signal& signal, bool smoothed) {
    // Filled inside the blueprint below and returned afterwards, so the caller can store it in the
    // field of its signal.
    Ref<BrainTracker_SummaryPanel_Graph> graph;
    const Stack stack{.name = std::string(signal.name) + "Graph",
                      .spacing = 2 * theme::tightGap,
                      .wish = {.minHeight = GRAPH_HEIGHT, .flex = 1}};
    Card(column, stack, [&](Object& card) {
        Row(card, {.name = "Head", .spacing = theme::gap}, [&](Object& head) {
            Wish(Text(head, Key(signal), theme::heading.In(signal.color).OneLine()).Owner(), {.flex = 1});
            if (smoothed) {
                Legend(head, {{"TrackerSummary_Raw", signal.color.WithAlpha(RAW_ALPHA)},
                              {"TrackerSummary_Smoothed", signal.color}});
            }
        });
        // With a wished height of 0 and flex, the view takes what the heading and the times leave
        // of the card instead of growing with its content.
        Object& view = Wish(card.AddChild("View"), {.height = 0, .flex = 1});
        view.Add<Box>(BoxStyle{theme::plotGround, theme::plotRadius});
        // Clips the lines to the rounded ground, since the content is wider than the view once a
        // recording lasts longer than a minute.
        view.Add<Mask>(theme::plotRadius);
        // Added to the view and not to the scrolled content, so the guides stay in place while the
        // lines slide over them.
        Guides(view);
        auto& scroll = view.Add<ScrollView>();
        scroll.horizontal = true;
        scroll.vertical = false;
        graph = view.Add<BrainTracker_SummaryPanel_Graph>();
        graph->scrollView = scroll;
        Object& content = view.AddChild("Graphs");
        // The scroll view and the graph share one transform: the graph's lines are its children,
        // and scrolling moves them together.
        scroll.content = graph->graphsContainer = content.Transform();
        // Without a smoothed line the raw one is the only one, so it takes the full colour and the
        // thickness of 2.5. Otherwise it is thin and faint, to stay behind the smoothed line.
        graph->rawGraph =
            GraphLine(content, "Raw", smoothed ? signal.color.WithAlpha(RAW_ALPHA) : signal.color,
                      smoothed ? theme::lineWidth : SMOOTH_LINE);
        // Stays unset for the heart rate and the SpO2, so code that uses it has to allow for that.
        if (smoothed) graph->smoothenedGraph = GraphLine(content, "Smoothed", signal.color, SMOOTH_LINE);
        scroll.onValueChanged.Add(*graph, &BrainTracker_SummaryPanel_Graph::OnScrollGraph);

        Row(card, {.name = "TimeMarkers"}, [&](Object& row) {
            graph->timeMarker1 = Value(row, "Start", theme::finePrint);
            Spacer(row);
            graph->timeMarker2 = Value(row, "End", theme::finePrint);
        });
    });
    return graph;
}

Object& PageColumn(Object& column, const std::string& name) {
    const Stack stack{.name = name + "Page",
                      .padding = {theme::gutter, theme::gutter, theme::gap, 0},
                      .spacing = theme::gap};
    return ScrollColumn(column, stack, {});
}

Object& SignalPage(Object& column, const Signal& signal, Ref<BrainTracker_SummaryPanel_Graph>& graph) {
    Object& page = PageColumn(column, signal.name);
    // The page is the scrolling frame, which the tabs switch on and off; its first child is the
    // column that takes the content.
    Object& content = page.Child(0);
    graph = Graph(content, signal, true);
    Text(content, Key(signal) + "Note", theme::cardText.In(theme::softText));
    return page;
}

Object& HeartPage(Object& column, BrainTracker_SummaryPanel& panel) {
    Object& page = PageColumn(column, HEART.name);
    // Both graphs go on one page and scroll sideways separately, as each has a scroll view of its
    // own.
    panel.heartRateGraph = Graph(page.Child(0), HEART_RATE, false);
    panel.spo2Graph = Graph(page.Child(0), SPO2, false);
    return page;
}

Object& MoodPage(Object& column, BrainTracker_SummaryPanel& panel) {
    Object& page = PageColumn(column, MOOD.name);
    panel.moodChart = BuildMoodChart(page.Child(0));
    return page;
}

void Tabs(Object& column, BrainTracker_SummaryPanel& panel) {
    // Shared, because the click handlers outlive this function: each holds a copy of the pointer,
    // which keeps the arrays alive as long as a button may need them.
    auto tabs = std::make_shared<TabSwitch>();
    const Stack stack{
        .name = "Tabs", .padding = {theme::gutter, theme::gutter, 0, 0}, .spacing = theme::tightGap};
    Row(column, stack, [&](Object& row) {
        // A braced list is evaluated from left to right, so the tabs stand in the row in this
        // order. Index 3 is the heart here, and has to be in the two lists below as well.
        tabs->tabs = {TabTile(row, ATTENTION, panel.attentionTab, Tile::Signal),
                      TabTile(row, RELAXATION, panel.relaxationTab, Tile::Signal),
                      TabTile(row, WORKLOAD, panel.mentalWorkloadTab, Tile::Signal),
                      TabTile(row, HEART, panel.heartTab, Tile::Heart),
                      TabTile(row, MOOD, panel.moodTab, Tile::Mood)};
    });
    // The pages are made as siblings below the tabs. As only one is active at a time, they take
    // turns in the same space.
    tabs->pages = {SignalPage(column, ATTENTION, panel.attentionGraph),
                   SignalPage(column, RELAXATION, panel.relaxationGraph),
                   SignalPage(column, WORKLOAD, panel.mentalWorkloadGraph), HeartPage(column, panel),
                   MoodPage(column, panel)};
    tabs->colors = {ATTENTION.color, RELAXATION.color, WORKLOAD.color, HEART.color, MOOD.color};
    for (int i = 0; i < TAB_COUNT; ++i) {
        // The index is captured by value, so each button keeps its own number; by reference they
        // would all share the loop's variable, which is gone by the time of a tap.
        tabs->tabs[i]->Get<Button>().onClick.Add(panel, [tabs, i] { tabs->Choose(i); });
    }
    // The pages are all built active, so this first choice is what hides the other four. It needs
    // the three arrays complete.
    tabs->Choose(0);
}

}  // namespace

BrainTracker_SummaryPanel& BuildTrackerSummaryPage(Object& canvas, const Action& onDone) {
    const Object& summary = ResultPage(canvas, "TrackerSummary", [&](Object& page) {
        auto& panel = page.Add<BrainTracker_SummaryPanel>();
        // Added before the column, so it lies behind the content.
        Backdrop(page);
        ContentColumn(page, [&](Object& column) {
            Header(column, panel);
            Tabs(column, panel);
            // The action is captured by copy, since the default argument is a temporary that is
            // gone when the button is tapped. An empty action means that the panel proceeds in its
            // own way.
            ResultFooter(column, "TrackerSummary_Done",
                         [&panel, onDone] { onDone ? onDone() : panel.Proceed(); });
        });
    });
    return summary.Get<BrainTracker_SummaryPanel>();
}

}  // namespace scenes
