/*
 * Builds the relaxation and mindfulness views of the session summary and hands their parts to the
 * `SummaryPanel`. The builders lay out labels, lines, points and masks and store references to
 * them in the panel or its `relaxationChart`; the session's figures are not set here. The
 * relaxation view is a graph above a card of detail rows, whose buttons call the panel with their
 * row's index. The mindfulness view is a plane with two points above a card that describes the
 * change.
 */
#include "scenes/exercise/summary/FigureViews.h"

#include "engine/ui/graphics/Mask.h"
#include "scenes/exercise/summary/SummaryKit.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

// This and the next are least heights: the chart cards also flex, so they grow into the room the
// column has left.
constexpr float GRAPH_HEIGHT = 180;
constexpr float PLANE_HEIGHT = 240;
/// The room beside and above the graph, and the size of each label in it.
constexpr Vec2 SIDE_LABEL{48, 32};
/// Up to three short lines, centred on the value before the session.
constexpr Vec2 START_LABEL{SIDE_LABEL.x, 44};
constexpr Vec2 TIME_LABEL{48, 18};
constexpr float ROW_HEIGHT = theme::touchTarget;
constexpr Vec2 POINT_SIZE{16, 16};
constexpr Vec2 PERCENT_SIZE{48, 20};
constexpr TextStyle STRONG_FIGURE{15, FontWeight::SemiBold, theme::text, TextAlign::Right, true, true};
constexpr TextStyle CHART_FIGURE = TextStyle{13, FontWeight::SemiBold, theme::accent}.Centered().OneLine();

/// Puts a label outside its parent, against one of the edges.
Label& Outside(Label& label, Vec2 edge, Vec2 size) {
    // The pivot mirrors the edge, so the label touches its parent with the opposite side. For an
    // edge of (1, 0.5) the pivot is (0, 0.5): the label's left side meets the parent's right side
    // and the label extends outward.
    label.Transform().Place(edge, size);
    label.Transform().SetPivot(Vec2(1) - edge);
    return label;
}

/// A line that is revealed from the left.
LineGraph& Line(Object& plot, std::string name, Color color, float thickness) {
    LineGraph& graph = GraphLine(plot, std::move(name), color, thickness);
    // The mask sits on the same object as the graph, because `BuildPlot` looks it up through the
    // graph's `Owner()`.
    graph.Owner().Add<FillMask>();
    return graph;
}

void BuildPlot(Object& plot, RelaxationChart& chart) {
    plot.Add<Box>(BoxStyle{theme::plotGround, theme::tightGap});
    Object& zone = plot.AddChild("GreenZone");
    chart.relaxationGraphGreenzone = zone.Transform();
    chart.relaxationGraphGreenzoneMask = zone.Add<FillMask>();
    zone.Add<Box>(BoxStyle{theme::greenZone, theme::tightGap});

    // The mark starts 1 wide and 0 high in the plot's middle, and the chart gets its transform.
    // The entry time is its child, so it moves along with the line.
    Object& entry = Mark(plot, "Entry", {1, 0}, {theme::green.WithAlpha(0.5f)});
    chart.entryLine = entry.Transform();
    chart.relaxationGraphTimeMarkers.entry = Outside(
        Value(entry, "EntryTime", theme::finePrint.In(theme::green).Centered()), anchor::TOP, TIME_LABEL);

    chart.attentionGraphLineValue = Line(plot, "AttentionLine", theme::attention, theme::lineWidth);
    chart.attentionGraphLineMask = chart.attentionGraphLineValue->Owner().Get<FillMask>();
    chart.relaxationGraphLineValue = Line(plot, "RelaxationLine", theme::relaxation, 2.5f);
    chart.relaxationGraphLineMask = chart.relaxationGraphLineValue->Owner().Get<FillMask>();

    chart.relaxationGraphInitialValue = Outside(
        Value(plot, "InitialValue", theme::finePrint.Centered().Squeezed()), anchor::LEFT, START_LABEL);
    chart.relaxationGraphFinalValue =
        Outside(Value(plot, "FinalValue", CHART_FIGURE), anchor::RIGHT, SIDE_LABEL);
}

void BuildGraph(Object& column, RelaxationChart& chart) {
    // The value labels hang outside the plot, so the card's padding has to hold them: a label's
    // width and a small gap on both sides, and the height of the entry time above.
    const float side = SIDE_LABEL.x + theme::tightGap;
    const Stack stack{.name = "Chart",
                      .padding = {side, side, TIME_LABEL.y + theme::tightGap, theme::gap},
                      .spacing = 2 * theme::tightGap,
                      .wish = {.minHeight = GRAPH_HEIGHT, .flex = 1}};
    Card(column, stack, [&](Object& card) {
        BuildPlot(Wish(card.AddChild("Plot"), {.height = 0, .flex = 1}), chart);
        // Long names in the legend still keep apart from the times.
        Row(card, {.name = "TimeMarkers", .spacing = 2 * theme::tightGap}, [&](Object& row) {
            chart.relaxationGraphTimeMarkers.start = Value(row, "StartTime", theme::finePrint);
            Spacer(row);
            Legend(row, {{"Summary_Relaxation", theme::relaxation}, {"Summary_Attention", theme::attention}});
            Spacer(row);
            chart.relaxationGraphTimeMarkers.end = Value(row, "EndTime", theme::finePrint);
        });
    });
}

/// Returns the label of its value.
Ref<Label> DetailRow(Object& card, SummaryPanel& panel, const std::string& name) {
    // Taken before the row is appended, so it equals the row's place in `relaxationDetails`. It
    // sets the row's offset and is passed to both button handlers: the third row has index 2 and
    // offset -2 * ROW_HEIGHT. Reordering the entries later would break that link.
    const int index = static_cast<int>(panel.relaxationDetails.size());
    SummaryPanel::relaxationDetail detail{.detailName = "Summary_" + name,
                                          .detailDefinition = "Summary_" + name + "Definition",
                                          .OrigPos = {0, -index * ROW_HEIGHT}};
    // The blueprint fills in `detail` by reference, so it has to run before the entry is copied
    // into the list below.
    Row(card, {.name = name, .padding = {theme::cardPadding, theme::tightGap}}, [&](Object& row) {
        row.Add<AlphaGroup>();
        row.Transform().DockTop(ROW_HEIGHT);
        row.Transform().SetPosition(detail.OrigPos);
        detail.detailUITransform = row.Transform();
        detail.nameUI = Value(row, "Name", theme::cardText.In(theme::softText).OneLine());
        Wish(detail.nameUI->Owner(), {.flex = 1});
        detail.valueUI = Value(row, "Figure", STRONG_FIGURE);

        Button& info = IconButton(row, "Info", "info");
        info.Owner().FindBelow<Image>()->color = theme::softText;
        info.onClick.Add(panel, &SummaryPanel::ShowRelaxationDetailDefinition, index);
        detail.infoBtn = info.Owner();
        Button& close = IconButton(row, "Close", "close");
        close.onClick.Add(panel, &SummaryPanel::HideRelaxationDetailDefinition, index);
        detail.closeBtn = close.Owner();
        detail.closeBtn->SetActive(false);
    });
    panel.relaxationDetails.push_back(detail);
    return detail.valueUI;
}

void BuildDetails(Object& column, SummaryPanel& panel) {
    Object& card = column.AddChild("Details");
    card.Add<Box>(BoxStyle{theme::card, theme::cardRadius});
    Column(card, {.name = "Definition"}, [&](Object& box) {
        // The text starts one row below the card's top and shares its area with the second and
        // third rows. It therefore begins at alpha 0, or it would show together with them.
        box.Transform().Stretch({theme::cardPadding, theme::cardPadding, ROW_HEIGHT, theme::tightGap});
        panel.relaxationDetailDefinitionUI = box.Add<AlphaGroup>();
        panel.relaxationDetailDefinitionUI->SetAlpha(0);
        Value(box, "Text", theme::cardText);
    });
    panel.timeTakenEnterRelaxUI = DetailRow(card, panel, "TimeToRelax");
    panel.totalDurationInRelaxUI = DetailRow(card, panel, "TimeRelaxed");
    panel.improvementInRelaxUI = DetailRow(card, panel, "RelaxationChange");
    // The rows are placed by position and not by a layout, so the card's height is worked out
    // here, after the last row is added: three rows give 3 * ROW_HEIGHT.
    Wish(card, {.height = panel.relaxationDetails.size() * ROW_HEIGHT});
}

Object& Point(Object& points, std::string name, Color color) {
    return Mark(points, std::move(name), POINT_SIZE,
                {.color = color, .radius = Box::ROUND, .border = theme::backgroundTop, .borderWidth = 2});
}

}  // namespace

void BuildRelaxationView(Object& column, SummaryPanel& panel) {
    BuildGraph(column, panel.relaxationChart);
    BuildDetails(column, panel);
}

void BuildMindfulnessView(Object& column, SummaryPanel& panel) {
    Object& plot = PlaneChart(column, "Summary_MoreRelaxed", "Summary_MoreAttentive", PLANE_HEIGHT);
    Object& zone = plot.AddChild("GreenZone");
    zone.Add<Mask>(theme::plotRadius);
    // The two masks do different work: the outer one rounds the corners to match the plot, while
    // the band's own `FillMask` is the one the panel gets.
    zone.AddChild("Band", [&](Object& band) {
        panel.mindfulnessGraphGreenzoneMask = band.Add<FillMask>();
        band.Add<Image>(LoadSprite("summary/balance"), Image::Fit::Stretch).color = theme::green;
    });

    Object& points = plot.AddChild("Points");
    // One group over both points lets them fade together.
    panel.mindfulnessGraphPointMask = points.Add<AlphaGroup>();
    panel.preMindfulnessPoint = Point(points, "Before", theme::softText).Transform();
    Object& after = Point(points, "After", theme::accent);
    panel.postMindfulnessPoint = after.Transform();
    // The percentage is a child of the later point, so it follows when that point is moved.
    Outside(Value(after, "Percent", CHART_FIGURE.In(theme::text)), anchor::TOP, PERCENT_SIZE);

    Card(column, {.name = "Change", .spacing = theme::tightGap}, [&](Object& card) {
        Row(card, {.name = "Head", .spacing = theme::gap}, [&](Object& head) {
            panel.improvementInMindfulnessRemarkUI = Value(head, "Heading", theme::finePrint);
            Wish(panel.improvementInMindfulnessRemarkUI->Owner(), {.flex = 1});
            panel.improvementInMindfulnessUI = Value(head, "Figure", STRONG_FIGURE);
        });
        panel.improvementInMindfulnessDefinitionUI =
            Value(card, "Definition", theme::cardText.In(theme::softText));
    });
}

}  // namespace scenes
