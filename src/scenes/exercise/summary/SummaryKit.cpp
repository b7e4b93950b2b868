#include "scenes/exercise/summary/SummaryKit.h"

#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr float DOT_SIZE = 8;
constexpr float ARROW_SIZE = 14;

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

Object& Mark(Object& parent, std::string name, Vec2 size, const BoxStyle& look) {
    Object& mark = parent.AddChild(std::move(name));
    mark.Transform().Place(anchor::CENTER, size);
    mark.Add<Box>(look);
    return mark;
}

}  // namespace scenes
