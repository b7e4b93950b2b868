/*
 * Computes overlaps and bounds of rectangles, and rotates, bounds and inverts affine maps.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

namespace platform {

bool Rect::Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Rectangles that lie apart would give a negative size; the clamp makes it zero, so the result
    // counts as empty.
    return Of(min, glm::max(glm::min(Max(), other.Max()) - min, Vec2{0, 0}));
}

Rect Rect::Union(const Rect& other) const {
    // An empty rectangle adds nothing, not even its position.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const Vec2 min = glm::min(Min(), other.Min());
    return Of(min, glm::max(Max(), other.Max()) - min);
}

Affine Affine::Rotation(float degrees) {
    if (degrees == 0) return {};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {{std::cos(radians), std::sin(radians)}, {-std::sin(radians), std::cos(radians)}};
}

Rect Affine::Map(const Rect& rect) const {
    // Absolute values keep the size positive: a 4 by 2 rectangle turned by 90 degrees becomes
    // about 2 by 4.
    const Vec2 size = glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height);
    return Rect::Of(Map(rect.Center()) - size / 2.0f, size);
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {};
    const float determinant = Determinant();
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Needs the inverted axes from above: scaling by 2 with origin (6, 0) gives the inverse origin
    // (-3, 0).
    inverse.origin = -inverse.MapDirection(origin);
    return inverse;
}

}  // namespace platform
