/*
 * Rubs holes into a mask texture after each frame is drawn. The first component stamps the hole
 * that the circle feeds it and records the same area in a grid, from which it tells whether the
 * layer is done. The second takes its position straight from the pointer.
 */
#include "exercises/move/Exercise_Move_MaskCamera.h"

#include "engine/Input.h"
#include "engine/world/Camera.h"
#include "platform/Window.h"

namespace exercises {
namespace {

/// The part of the world that `MaskCamera`'s mask spans.
constexpr Rect MASKED_WORLD{-2.8f, -5, 5.6f, 10};

}  // namespace

void Exercise_Move_MaskCamera::OnAfterRender() {
    if (firstFrame) {
        mask->Clear();
        // The remembered stamp goes with the old mask, or a circle resting in the same spot would
        // leave no hole in the cleared one.
        lastQuad.reset();
        firstFrame = false;
    }
    // Widening the stamp by the screen's proportions makes it round on a picture of the same
    // shape: at 1080 by 1920, a size of 0.09 gives 0.16 by 0.09.
    if (newHoleUV) CutHole(*newHoleUV, eraserSizeUV / EraserAspect(), eraserSizeUV);
}

float Exercise_Move_MaskCamera::EraserAspect() const {
    const Vec2 screen = Device().window.Size();
    return screen.x / screen.y;
}

void Exercise_Move_MaskCamera::CutHole(Vec2 uvPosition, float uvEraserW, float uvEraserH) {
    if (!goErase) return;
    const Vec2 size = Vec2{uvEraserW, uvEraserH} * eraserShapeScale;
    const Vec2 min = uvPosition + eraserPositionOffset - size / 2.0f;
    // The same stamp again, as under a finger that rests, would rub nothing more away.
    if (lastQuad == Rect::Of(min, size)) return;
    lastQuad = Rect::Of(min, size);
    completenessGrid.Mark(min, size);
    mask->DrawQuad(min, min + size, EraserMaterial);
}

bool Exercise_Move_MaskCamera::LayerCompleted() const {
    const int incomplete = completenessGrid.CountIncomplete(maxIncompleteAllowed);
    const bool isCompleted = incomplete <= maxIncompleteAllowed;
    LogError("Layer completed: {} ({} cells left)", isCompleted, incomplete);
    return isCompleted;
}

void Exercise_Move_MaskCamera::Clear() {
    completenessGrid = {};
    firstFrame = true;
}

void MaskCamera::OnFrame() {
    newHolePosition.reset();
    if (!Input().IsPointerDown()) return;
    const Vec2 world = Camera::Main()->ScreenToWorld(Input().PointerPosition());
    if (!MASKED_WORLD.Contains(world)) return;
    // World (0, 0) lies in the middle of the masked part and becomes pixel (540, 960).
    newHolePosition = (world - MASKED_WORLD.Min()) / MASKED_WORLD.Size() * Vec2(MASK_WIDTH, MASK_HEIGHT);
}

void MaskCamera::OnAfterRender() {
    if (firstFrame) {
        mask->Clear();
        firstFrame = false;
    }
    if (!newHolePosition) return;
    const Vec2 scale{MASK_WIDTH, MASK_HEIGHT};
    const Vec2 min = (*newHolePosition - eraserPixels / 2.0f) / scale;
    mask->DrawQuad(min, min + eraserPixels / scale, EraserMaterial);
}

}  // namespace exercises
