#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Box.h"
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

/// A child of a fixed size, whose middle lies on a point of its parent.
Object& Mark(Object& parent, std::string name, Vec2 size, const BoxStyle& look);

}  // namespace scenes
