/*
 * Sets the object's scale, material and position from the screen's shape and the public settings.
 * Apply does all the work and records what it used in last; OnFrame compares against that record
 * and applies again only on a difference, unless the material is to be set every frame. The
 * renderer and camera are looked up on creation and on each enabling.
 */
#include "foundation/fitting/AspectRatioSprite2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/fitting/ScreenShape.h"

namespace foundation {
namespace {

constexpr float RELATIVE_TOLERANCE = 1e-6f;

// The tolerance grows with the larger value: 1 and 1.0000005 count as equal, while 0 equals only
// 0.
bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= RELATIVE_TOLERANCE * std::max(std::abs(a), std::abs(b));
}

/// From the middle of the view, as fractions of it.
Vec2 PointOf(AspectRatioSprite2D::AnchorPreset preset) {
    using namespace anchor;
    // Must list the points in the order of AnchorPreset, whose value is the index.
    constexpr std::array POINTS{CENTER, TOP_LEFT,    TOP,    TOP_RIGHT,   LEFT,
                                RIGHT,  BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT};
    return POINTS.at(static_cast<std::size_t>(preset)) - CENTER;
}

float AxisFactor(AspectRatioSprite2D::ScaleAxis axis, float wideness) {
    using enum AspectRatioSprite2D::ScaleAxis;
    // On a 4:3 screen with a 16:9 reference, wideness is 0.75 and tallness 1.33, so Fit gives 0.75
    // and Cover 1.33.
    const float tallness = 1 / wideness;
    if (axis == Width) return wideness;
    if (axis == Height) return tallness;
    return axis == Fit ? std::min(wideness, tallness) : std::max(wideness, tallness);
}

}  // namespace

void AspectRatioSprite2D::Apply() {
    if (!spriteRenderer) return;
    if (spriteRenderer->sprite) Transform().SetScale(ScaleFactor() * sizeMultiplier);
    if (spriteMaterial) spriteRenderer->material = *spriteMaterial;
    if (camera && (anchor != AnchorPreset::Center || anchorOffset != Vec2{0, 0})) MoveToAnchor();
    last = {Device().window.Size(), sizeMultiplier, scaleAxis, spriteMaterial};
}

void AspectRatioSprite2D::OnEnable() {
    FindParts();
    Apply();
}

void AspectRatioSprite2D::OnFrame() {
    if (applyMaterialEveryFrame || HasChanged()) Apply();
}

void AspectRatioSprite2D::FindParts() {
    spriteRenderer = Owner().Find<SpriteRenderer>();
    camera = Camera::Main();
}

bool AspectRatioSprite2D::HasChanged() const {
    // A change to another setting, such as the anchor or the reference resolution, is not noticed
    // here and shows only at the next Apply.
    return Device().window.Size() != last.screenSize || scaleAxis != last.scaleAxis ||
           !NearlyEqual(sizeMultiplier, last.sizeMultiplier) || spriteMaterial != last.material;
}

float AspectRatioSprite2D::ScaleFactor() const {
    const float factor =
        AxisFactor(scaleAxis, ScreenAspect() / (referenceResolution.x / referenceResolution.y));
    if (!preservePixelPerfect || !camera) return factor;
    return factor * Device().window.Size().y / (spriteRenderer->pixelsPerUnit * 2 * camera->orthographicSize);
}

void AspectRatioSprite2D::MoveToAnchor() {
    // An orthographic size is half the view's height. With size 5 the view is 10 units high, so an
    // offset of 108 on a reference height of 1080 moves the object by 1 unit.
    const Vec2 view = Vec2{camera->Aspect(), 1} * (2 * camera->orthographicSize);
    const Vec2 fromCenter = view * (PointOf(anchor) + anchorOffset / referenceResolution);
    Transform().SetWorldPosition(camera->Transform().WorldPosition() + fromCenter);
}

}  // namespace foundation
