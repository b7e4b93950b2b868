#pragma once

#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Makes the sprite on its object fill a camera's view, or fit inside it, and tells which part of it is seen,
/// for code that maps touches or masks onto the picture. It follows the screen and the camera's size.
class FullScreenSpriteRenderer : public Component {
public:
    enum class FitMode { FitInside, FitOutside };

    /// None means the main camera.
    Ref<Camera> targetCamera;
    FitMode fitMode = FitMode::FitInside;

    void Fit();
    void FitIfDirty(bool force);

    static float ScreenHeightInWorldUnits(const Camera& camera) { return camera.ViewHeight(); }
    /// Works out the three visible measures below, from sizes in world units.
    void ComputeVisibleUVRect(float screenW, float screenH, float scaledSpriteW, float scaledSpriteH);

    Vec2 VisibleSizeWorld() const { return visibleSizeWorld; }
    Vec2 VisibleSizePixels() const { return visibleSizePixels; }
    /// As fractions of the sprite, from its bottom left corner.
    Rect VisibleUVRect() const { return visibleUVRect; }

    /// Where a point lies in the visible part, from 0 to 1 on each axis.
    Vec2 WorldToVisibleUV(Vec2 worldPosition) const;
    Vec2 WorldRadiusToPixels(float worldRadius) const;

private:
    void OnCreate() override { spriteRenderer = Owner().Find<SpriteRenderer>(); }
    void OnStart() override { Fit(); }
    void OnFrame() override { FitIfDirty(false); }

    const Camera* FindCamera() const { return targetCamera ? targetCamera.Get() : Camera::Main(); }
    bool HasSprite() const { return spriteRenderer && spriteRenderer->sprite; }

    Ref<SpriteRenderer> spriteRenderer;
    Vec2 visibleSizeWorld{0, 0};
    Vec2 visibleSizePixels{0, 0};
    Rect visibleUVRect;
    Vec2 lastScreenSize{0, 0};
    float lastCameraSize = 0;
};

}  // namespace foundation
