#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/world/Material.h"

namespace engine {

/// A sprite in the world, centred on its object, for cameras to draw. The object lies outside any canvas: its
/// position, scale and rotation count, in world units, and its rectangle's size does not.
class SpriteRenderer : public Graphic {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int sortingOrder = 0)
        : sprite(std::move(sprite)), sortingOrder(sortingOrder) {}

    Sprite sprite;
    /// Higher is nearer. Equals are drawn in the order of the tree.
    int sortingOrder;
    /// How many of the sprite's own pixels make a world unit.
    float pixelsPerUnit = 100;
    Material material;

    /// Before the object is scaled, turned or moved. Empty without a sprite.
    Rect LocalBounds() const;
    /// The upright rectangle around the sprite as it is drawn.
    Rect WorldBounds() const;

    void Paint(const Painter& painter) const override;
};

}  // namespace engine
