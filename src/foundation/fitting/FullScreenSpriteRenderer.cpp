/*
 * Scales a sprite to the camera's view, centres it there and works out which part of it can be
 * seen. Fit stores that part as a size and as a rectangle in fractions of the sprite, and the two
 * conversions read it, so they are meaningful only after a Fit. FitIfDirty repeats the work when
 * the window or the camera's size has changed.
 */
#include "foundation/fitting/FullScreenSpriteRenderer.h"

#include <algorithm>

#include "engine/animation/Curve.h"
#include "foundation/fitting/ScreenShape.h"

namespace foundation {
namespace {

/// Per axis; one along which `whole` has no length gives 0.
Vec2 ShareOf(Vec2 part, Vec2 whole) {
    return {whole.x > 0 ? part.x / whole.x : 0, whole.y > 0 ? part.y / whole.y : 0};
}

Vec2 PlaceIn(const Rect& rect, Vec2 point) {
    return ShareOf(point - rect.Min(), rect.Size());
}

}  // namespace

void FullScreenSpriteRenderer::Fit() {
    const Camera* camera = FindCamera();
    if (!camera || !HasSprite()) return;
    // Recorded before the check for empty bounds, so that such a sprite is not tried again until
    // something changes.
    lastScreenSize = Device().window.Size();
    lastCameraSize = camera->orthographicSize;

    const Rect bounds = spriteRenderer->LocalBounds();
    if (bounds.IsEmpty()) return;
    const Vec2 view = Vec2{ScreenAspect(), 1} * ScreenHeightInWorldUnits(*camera);
    const Vec2 ratio = view / bounds.Size();
    // A 10 by 10 sprite in a 16 by 10 view has ratios 1.6 and 1. FitOutside takes 1.6 and fills
    // the view, cutting off the excess; otherwise 1 shows the whole sprite.
    const float scale =
        fitMode == FitMode::FitOutside ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    Transform().SetScale(scale);
    Transform().SetWorldPosition(camera->Transform().WorldPosition());
    ComputeVisibleUVRect(view.x, view.y, scale * bounds.width, scale * bounds.height);
}

void FullScreenSpriteRenderer::FitIfDirty(bool force) {
    const Camera* camera = FindCamera();
    if (!camera) return;
    if (force || Device().window.Size() != lastScreenSize || camera->orthographicSize != lastCameraSize)
        Fit();
}

void FullScreenSpriteRenderer::ComputeVisibleUVRect(float screenW, float screenH, float scaledSpriteW,
                                                    float scaledSpriteH) {
    visibleSizeWorld = {std::min(screenW, scaledSpriteW), std::min(screenH, scaledSpriteH)};
    visibleSizePixels = visibleSizeWorld * spriteRenderer->pixelsPerUnit;
    const Vec2 share = ShareOf(visibleSizeWorld, {scaledSpriteW, scaledSpriteH});
    // The hidden margins are equal because Fit centres the object. At 16 by 16 in a 16 by 10 view,
    // the share is 1 by 0.625 and the rectangle starts at (0, 0.1875).
    visibleUVRect = Rect::Of((1.0f - share) / 2.0f, share);
}

Vec2 FullScreenSpriteRenderer::WorldToVisibleUV(Vec2 worldPosition) const {
    if (!HasSprite()) return {0, 0};
    const Vec2 local = Transform().ToWorld().Inverse().Map(worldPosition);
    // The inner call gives the place within the whole sprite, the outer one within its visible
    // part. With that rectangle, a height of 0.1875 becomes 0 and 0.8125 becomes 1; points beyond
    // are clamped.
    const Vec2 uv = PlaceIn(visibleUVRect, PlaceIn(spriteRenderer->LocalBounds(), local));
    return {Clamp01(uv.x), Clamp01(uv.y)};
}

Vec2 FullScreenSpriteRenderer::WorldRadiusToPixels(float worldRadius) const {
    if (!HasSprite()) return {0, 0};
    return ShareOf(visibleSizePixels, visibleSizeWorld) * worldRadius;
}

}  // namespace foundation
