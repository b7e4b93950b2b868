/*
 * Moves the object under `parent` when enabled, keeping its place, size, turn and scale as they
 * looked before.
 */
#include "foundation/widgets/ParentToObjectWhenEnabled.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace foundation {
namespace {

void TakeTurnAndScale(RectTransform& rect, const Affine& map) {
    // A flattened map could have a stretch of 0, by which the scale below divides.
    if (!map.IsInvertible()) return;
    const float stretch = glm::length(map.xAxis);
    rect.SetRotation(glm::degrees(std::atan2(map.xAxis.y, map.xAxis.x)));
    // The determinant keeps its sign, so a mirrored object stays mirrored. Axes (0, 2) and (-3, 0)
    // give a turn of 90 degrees and a scale of (2, 3).
    rect.SetScale({stretch, map.Determinant() / stretch});
}

}  // namespace

void ParentToObjectWhenEnabled::OnEnable() {
    if (Owner().Parent() == parent.Get()) return;
    RectTransform& rect = Transform();
    const Vec2 size = rect.Size();
    // Must be taken before the move, while `ToWorld` still goes through the old parent.
    const Affine toNewParent = parent->Transform().ToWorld().Inverse() * rect.ToWorld();

    Owner().SetParent(*parent, Object::Keep::WorldPosition);
    // The size delta is relative to the anchors, so another parent can change the size. If 100
    // became 140, this takes 40 off.
    rect.SetSizeDelta(rect.SizeDelta() + size - rect.Size());
    TakeTurnAndScale(rect, toNewParent);
}

}  // namespace foundation
