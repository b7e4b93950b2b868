/*
 * Keeps a line's points either in rectangle units or as fractions, and resolves them against the
 * present size when asked or painted, so that fractions follow a resize.
 */
#include "engine/ui/graphics/PolyLine.h"

#include "engine/scene/RectTransform.h"

namespace engine {

void PolyLine::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    relative = false;
}

void PolyLine::SetRelativePoints(std::vector<Vec2> fractions) {
    points = std::move(fractions);
    relative = true;
}

std::vector<Vec2> PolyLine::Points() const {
    std::vector<Vec2> placed = points;
    const Vec2 unit = relative ? Transform().Size() : Vec2(1);
    for (Vec2& point : placed) point *= unit;
    return placed;
}

void PolyLine::Paint(const Painter& painter) const {
    if (points.size() < 2) return;
    std::vector<Vec2> fromTop = Points();
    // Painters count y downward: in a height of 100, a point at 30 goes to 70.
    for (Vec2& point : fromTop) point.y = painter.Bounds().height - point.y;
    painter.Draw(platform::LineShape{std::move(fromTop), thickness, color});
}

}  // namespace engine
