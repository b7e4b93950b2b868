#pragma once

#include "engine/Basics.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, sides, ends, ends}; }

    bool operator==(const Insets&) const = default;
};

/// Points of a rectangle, as fractions of it.
namespace anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace anchor

/// Where an object lies in its parent, with y upward. A new one fills its parent.
///
/// The anchors span a box in the parent's rectangle. The size is that box's plus `SizeDelta`, and `Position`
/// leads from the box's pivot point to the rectangle's own, about which it scales and turns. "World" is the
/// space at the top of the tree: canvas units from the bottom left corner for UI, world units for sprites.
class RectTransform : public Referent {
public:
    explicit RectTransform(Object& owner) : owner(owner) {}

    Object& Owner() const { return owner; }

    /// Gives it a fixed size, and puts its point `anchor` on the same point of the parent.
    void Place(Vec2 anchor, Vec2 size, Vec2 offset = {});
    /// Fills the parent but for the insets.
    void Stretch(Insets insets = {});
    /// A band of the parent's width along its top or bottom edge.
    void DockTop(float height);
    void DockBottom(float height);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { pivot = value; }

    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value) { position = value; }
    void SetX(float x) { position.x = x; }
    void SetY(float y) { position.y = y; }

    Vec2 Size() const;
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// From the bottom left anchor to the bottom left corner, and the same at the top right.
    Vec2 OffsetMin() const { return position - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { scale = value; }
    void SetScale(float uniform) { scale = {uniform, uniform}; }
    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }

    /// The rectangle about its own pivot.
    Rect LocalRect() const;
    /// The pivot, from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 value) { position += value - LocalPosition(); }
    Affine ToParent() const;

    Affine ToWorld() const;
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 value);
    Rect WorldRect() const { return ToWorld().Map(LocalRect()); }

private:
    Rect ParentRect() const;
    Affine ParentToWorld() const;

    Object& owner;
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot = anchor::CENTER;
    Vec2 position;
    Vec2 sizeDelta;
    Vec2 scale{1, 1};
    float rotation = 0;
};

}  // namespace engine
