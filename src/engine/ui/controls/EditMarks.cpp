/*
 * Paints up to three rectangles from places the label measures, in this order: the selection, a
 * line along the bottom of the composition, and the caret when one is set.
 */
#include "engine/ui/controls/EditMarks.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"

namespace engine {

constexpr float SELECTION_OPACITY = 0.3f;

void EditMarks::Paint(const Painter& painter) const {
    const Color ink = style.color.value_or(label.color);
    const auto fill = [&](const Rect& rect, Color with) {
        if (!rect.IsEmpty()) painter.Draw(platform::BoxShape{.rect = rect, .fill = {with}});
    };

    fill(BoundsOf(selection), style.selection.value_or(ink.WithAlpha(SELECTION_OPACITY)));
    const Rect composed = BoundsOf(composition);
    fill({composed.x, composed.Max().y - style.width, composed.width, style.width}, label.color);
    if (!caret) return;
    const Rect line = label.CaretAt(*caret);
    fill({line.x, line.y, style.width, line.height}, ink);
}

Rect EditMarks::BoundsOf(Range range) const {
    const Rect first = label.CaretAt(range.begin), last = label.CaretAt(range.end);
    // Either end may come first, and an end scrolled out of the rectangle is cut: with x from -30
    // to 50, the mark runs from 0 to 50.
    const float left = std::max(0.0f, std::min(first.x, last.x));
    const float right = std::min(Transform().Size().x, std::max(first.x, last.x));
    return {left, first.y, right - left, first.height};
}

}  // namespace engine
