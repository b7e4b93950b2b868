/*
 * Provides the building blocks that the summary pages share: the page with its header and footer,
 * the plane chart with its legend, and the lines and marks drawn on a plot. Each function adds
 * objects to a given parent and returns what the caller has to fill in or extend, except the
 * footer, which wires up its own button. Content is passed in as blueprints, which run while the
 * surrounding object is built.
 */
#include "scenes/exercise/summary/SummaryKit.h"

#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr float DOT_SIZE = 8;
constexpr float ARROW_SIZE = 14;
constexpr float HEADING_ICON = 18;

}  // namespace

Object& Legend(Object& parent, const std::vector<LegendEntry>& entries) {
    return Row(parent, {.name = "Legend", .spacing = theme::gap}, [&](Object& legend) {
        for (const auto& [key, color] : entries) {
            Row(legend, {.name = "Entry", .spacing = theme::tightGap}, [&](Object& entry) {
                Wish(entry.AddChild("Dot"), {.width = DOT_SIZE, .height = DOT_SIZE})
                    .Add<Box>(BoxStyle{color, Box::ROUND});
                Text(entry, key, theme::finePrint);
            });
        }
    });
}

Object& PlaneChart(Object& parent, const std::string& upKey, const std::string& rightKey, float minHeight) {
    // The card is made with an empty blueprint and filled afterwards, so that the plot between its
    // two rows can be returned.
    Object& card = Card(parent,
                        {.name = "Chart",
                         .padding = Insets::Symmetric(theme::cardPadding, theme::gap),
                         .spacing = 2 * theme::tightGap,
                         .wish = {.minHeight = minHeight, .flex = 1}},
                        {});
    Row(card, {.name = "Up", .spacing = theme::tightGap}, [&](Object& row) {
        Icon(row, "arrow-up", theme::softText, ARROW_SIZE);
        Text(row, upKey, theme::finePrint);
    });
    // A height of 0 with flex 1 lets the plot take what the rows above and below it leave of the
    // card.
    Object& plot = Wish(card.AddChild("Plot"), {.height = 0, .flex = 1});
    plot.Add<Box>(BoxStyle{theme::plotGround, theme::plotRadius});
    Row(card, {.name = "Right", .spacing = theme::tightGap}, [&](Object& row) {
        Legend(row, {{"Summary_Before", theme::softText}, {"Summary_After", theme::accent}});
        Spacer(row);
        Text(row, rightKey, theme::finePrint);
        Icon(row, "arrow-right", theme::softText, ARROW_SIZE);
    });
    return plot;
}

ResultHeading ResultHeader(Object& column, const Blueprint& below) {
    const Stack stack{.name = "Header",
                      .padding = {theme::gutter, theme::gutter, theme::gutter, theme::gap},
                      .spacing = theme::tightGap};
    // These are set inside the nested blueprints and dereferenced at the end, because
    // `ResultHeading` holds references and can't be made before its parts exist. This relies on
    // `Column` and `Row` running their blueprints before they return.
    Image* icon = nullptr;
    Label *kind = nullptr, *date = nullptr;
    Column(column, stack, [&](Object& header) {
        Row(header, {.name = "Exercise", .spacing = 2 * theme::tightGap}, [&](Object& row) {
            const TextStyle style = theme::caption.In(theme::text).OneLine();
            icon = &Icon(row, "check", theme::text, HEADING_ICON);
            kind = &Value(row, "Type", style);
            Value(row, "Dot", style).SetText("·");
            date = &Value(row, "Date", style);
        });
        below(header);
    });
    return {*icon, *kind, *date};
}

Object& ResultPage(Object& canvas, std::string name, const Blueprint& content) {
    return Overlay(canvas, std::move(name), [&](Object& page) {
        Panel(page, Entrance::Fade);
        page.Add<InputBlocker>();
        content(page);
    });
}

void ResultFooter(Object& column, const std::string& doneKey, const Action& done, const Blueprint& above) {
    PageFooter(column, [&](Object& footer) {
        // `above` is empty by default, so it is tested first. It runs before the button is made,
        // which puts its content over the button.
        if (above) above(footer);
        Button& button = PrimaryButton(footer, "Done", doneKey);
        button.onClick.Add(button, done);
    });
}

LineGraph& GraphLine(Object& parent, std::string name, Color color, float thickness) {
    Object& object = parent.AddChild(std::move(name));
    auto& graph = object.Add<LineGraph>();
    // The graph draws through a `PolyLine` on its own object, so colour and thickness are set
    // there and not on the graph.
    graph.lineRenderer = object.Add<PolyLine>();
    graph.lineRenderer->color = color;
    graph.lineRenderer->thickness = thickness;
    return graph;
}

Object& Mark(Object& parent, std::string name, Vec2 size, const BoxStyle& look) {
    Object& mark = parent.AddChild(std::move(name));
    // The mark starts in the parent's middle; callers that need it elsewhere move it through its
    // transform.
    mark.Transform().Place(anchor::CENTER, size);
    mark.Add<Box>(look);
    return mark;
}

}  // namespace scenes
