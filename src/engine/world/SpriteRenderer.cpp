/*
 * Centres a sprite's rectangle on its object in world units, and paints it over the rectangle the
 * painter was moved to.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/scene/RectTransform.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    // A sprite of 200 by 100 pixels at 100 per unit spans (-1, -0.5) to (1, 0.5).
    const Vec2 size = sprite->Size() / pixelsPerUnit;
    return Rect::Of(-size / 2.0f, size);
}

Rect SpriteRenderer::WorldBounds() const {
    return Transform().ToWorld().Map(LocalBounds());
}

void SpriteRenderer::Paint(const Painter& painter) const {
    if (!sprite) return;
    const auto& mask = material.hiddenWhere;
    painter.Draw(platform::PictureShape{.picture = sprite,
                                        .rect = painter.Bounds(),
                                        .tint = color * material.tint,
                                        .hiddenWhere = mask ? mask->Snapshot() : nullptr});
}

}  // namespace engine
