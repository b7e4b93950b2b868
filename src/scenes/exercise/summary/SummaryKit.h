#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/widgets/LineGraph.h"
#include "scenes/kit/Theme.h"

/// What the summary pages are made from, beyond the common kit.
namespace scenes {

namespace theme {
inline constexpr Color greenZone = green.WithAlpha(0.14f);
inline constexpr Color plotGround = backgroundTop.WithAlpha(0.35f);
inline constexpr float plotRadius = 10;
}  // namespace theme

struct LegendEntry {
    std::string key;
    Color color;
};

/// A line of coloured dots, each with its meaning.
Object& Legend(Object& parent, const std::vector<LegendEntry>& entries);

/// A chart of two directions, on a card that takes the room that is left in a column. The keys say what
/// lies upward and rightward. Its marks are of two kinds, before and after. Returns the empty plot.
Object& PlaneChart(Object& parent, const std::string& upKey, const std::string& rightKey, float minHeight);

/// The line at the head of a result page: an icon, the kind of session and its day.
struct ResultHeading {
    Image& icon;
    Label& kind;
    Label& date;
};

/// The head of a result page's column: that line, and below it what `below` adds.
ResultHeading ResultHeader(Object& column, const Blueprint& below);

/// A result page over the canvas, hidden at first, that takes every touch; its object has a `UIObject`.
Object& ResultPage(Object& canvas, std::string name, const Blueprint& content);
/// The foot of a result page's column: what `above` adds, and the button "Done", which calls `done`.
void ResultFooter(Object& column, const std::string& doneKey, const Action& done,
                  const Blueprint& above = {});

/// A series drawn as a line across the whole of a new child.
LineGraph& GraphLine(Object& parent, std::string name, Color color, float thickness);

/// A child of a fixed size, whose middle lies on a point of its parent.
Object& Mark(Object& parent, std::string name, Vec2 size, const BoxStyle& look);

}  // namespace scenes
