/*
 * Turns anchors, pivot, position and size delta into rectangles and affine maps. Stretched sizes
 * and world maps are not cached but worked out by going up through the parents, so a change above
 * shows in the next call.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Object.h"

namespace engine {

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 offset) {
    SetAnchors(anchor, anchor);
    SetSizeDelta(size);
    pivot = anchor;
    position = offset;
}

void RectTransform::Stretch(Insets insets) {
    SetAnchors(anchor::BOTTOM_LEFT, anchor::TOP_RIGHT);
    // Offsets count toward the upper right, so the right and top insets are negated.
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void RectTransform::DockTop(float height) {
    Place(anchor::TOP, {0, height});
    // The width delta is 0, so spreading the anchors gives exactly the parent's width, while the
    // pivot stays at the top centre.
    SetAnchors(anchor::TOP_LEFT, anchor::TOP_RIGHT);
}

void RectTransform::DockBottom(float height) {
    Place(anchor::BOTTOM, {0, height});
    SetAnchors(anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin == min && anchorMax == max) return;
    anchorMin = min;
    anchorMax = max;
    owner.InvalidateLayout();
}

Vec2 RectTransform::Size() const {
    if (anchorMin == anchorMax) return sizeDelta;
    // In a parent 800 wide, anchors from 0 to 1 and a delta of -20 give 780.
    return ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (sizeDelta == value) return;
    sizeDelta = value;
    owner.InvalidateLayout();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // For offsets 10 and -30 with pivot 0.5, the delta is -40 and the position 10 - 20 = -10.
    position = min + sizeDelta * pivot;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return Rect::Of(-size * pivot, size);
}

Vec2 RectTransform::LocalPosition() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot) + position;
}

Affine RectTransform::ToParent() const {
    // The rightmost factor applies first: scale, then turn, then move.
    return Affine::Translation(LocalPosition()) * Affine::Rotation(rotation) * Affine::Scale(scale);
}

Affine RectTransform::ToWorld() const {
    return ParentToWorld() * ToParent();
}

void RectTransform::SetWorldPosition(Vec2 value) {
    SetLocalPosition(ParentToWorld().Inverse().Map(value));
}

Rect RectTransform::ParentRect() const {
    return owner.Parent() ? owner.Parent()->Transform().LocalRect() : Rect{};
}

Affine RectTransform::ParentToWorld() const {
    return owner.Parent() ? owner.Parent()->Transform().ToWorld() : Affine{};
}

}  // namespace engine
