#pragma once

#include <glm/vec2.hpp>

namespace platform {

using Vec2 = glm::vec2;

/// An axis-aligned rectangle. `x` and `y` are its least coordinates, whichever way y runs.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Of(Vec2 min, Vec2 size) { return {min.x, min.y, size.x, size.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The least edges belong to the rectangle, the greatest do not.
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    Rect Grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    bool operator==(const Rect&) const = default;
};

/// A 2D affine map. `a * b` applies `b` first.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine Translation(Vec2 offset) { return {.origin = offset}; }
    static Affine Scale(Vec2 factor) { return {{factor.x, 0}, {0, factor.y}}; }
    /// Turns the x axis toward the y axis.
    static Affine Rotation(float degrees);

    Vec2 Map(Vec2 point) const { return MapDirection(point) + origin; }
    Vec2 MapDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    /// The bounds of the mapped rectangle.
    Rect Map(const Rect& rect) const;

    bool IsInvertible() const { return Determinant() != 0; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The identity when the map is not invertible.
    Affine Inverse() const;

    Affine operator*(const Affine& b) const {
        return {MapDirection(b.xAxis), MapDirection(b.yAxis), Map(b.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace platform
