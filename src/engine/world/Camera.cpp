/*
 * Paints the sprites outside any canvas into the camera's viewport. The path runs from world units
 * through ToScreen to pixels with y upward, then through ScreenToWindow to the window's y
 * downward. WorldToScreen and ScreenToWorld use the same ToScreen, so picked points agree with
 * what is drawn.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/scene/SceneDirector.h"
#include "engine/ui/UiCanvas.h"
#include "engine/world/SpriteRenderer.h"
#include "platform/Window.h"

namespace engine {
namespace {

/// Visits the enabled `T`s of the active objects that are in no canvas, in the order of the tree.
template <class T>
void ForEachInWorld(const Object& object, const auto& visit) {
    // Returning here skips everything below the object too, not just the object itself.
    if (!object.IsActive() || object.Find<UiCanvas>()) return;
    object.ForEachEnabled<T>(visit);
    for (int i = 0; i < object.ChildCount(); ++i) ForEachInWorld<T>(object.Child(i), visit);
}

std::vector<const SpriteRenderer*> SpritesFromTheBack() {
    std::vector<const SpriteRenderer*> renderers;
    ForEachInWorld<SpriteRenderer>(Scenes().Root(),
                                   [&](const SpriteRenderer& renderer) { renderers.push_back(&renderer); });
    // The sort must be stable, or sprites of equal order would lose their tree order.
    std::ranges::stable_sort(renderers, {}, &SpriteRenderer::sortingOrder);
    return renderers;
}

Affine ScreenToWindow() {
    // In a window 600 high, screen y 0 maps to 600 and 600 to 0.
    return Affine::Translation({0, Device().window.Size().y}) * Affine::Scale({1, -1});
}

}  // namespace

Camera* Camera::Main() {
    Camera* first = nullptr;
    ForEachInWorld<Camera>(Scenes().Root(), [&](Camera& camera) {
        if (!first && camera.isMain) first = &camera;
    });
    return first;
}

Rect Camera::PixelRect() const {
    return Affine::Scale(Device().window.Size()).Map(viewport);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

float Camera::ViewHeight() const {
    // At 60 degrees and a distance of 10 this is 2 * 10 * tan(30°), about 11.5 units.
    return 2 *
           (orthographic ? orthographicSize : std::abs(distance) * std::tan(glm::radians(fieldOfView) / 2));
}

void Camera::Draw(platform::DisplayList& frame) const {
    Painter painter(frame);
    painter.MoveTo(PixelRect(), ScreenToWindow());
    painter.ClipTo(painter.Bounds());
    if (!painter.LeavesMarks()) return;
    painter.Draw(platform::BoxShape{.rect = painter.Bounds(), .fill = {backgroundColor}});

    const Affine worldToWindow = ScreenToWindow() * ToScreen();
    for (const SpriteRenderer* renderer : SpritesFromTheBack()) {
        // MoveTo leaves the clip alone, so one painter serves all sprites and keeps them inside
        // the viewport.
        painter.MoveTo(renderer->LocalBounds(), worldToWindow * renderer->Transform().ToWorld());
        if (painter.LeavesMarks()) renderer->Paint(painter);
    }
}

Affine Camera::ToScreen() const {
    const Rect pixels = PixelRect();
    // Applied from right to left. A viewport 600 pixels high showing 10 units gives 60 pixels per
    // unit on both axes; the camera object's own rotation and scale are not used.
    return Affine::Translation(pixels.Center()) * Affine::Scale(Vec2{pixels.height / ViewHeight()}) *
           Affine::Translation(-Transform().WorldPosition());
}

}  // namespace engine
