#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Sprite.h"

namespace engine {

/// A sprite, multiplied by the colour. Without a sprite it draws nothing.
class Image : public Graphic {
public:
    enum class Fit { Contain, Cover, Stretch };

    explicit Image(Sprite sprite = {}, Fit fit = Fit::Contain) : sprite(std::move(sprite)), fit(fit) {}

    Sprite sprite;
    Fit fit;
    /// How much of its width shows, from the left.
    float fillAmount = 1;

    void Paint(const Painter& painter) const override;
};

/// Fits the sprite, if there is one, to the painter's rectangle.
void PaintSprite(Painter painter, const Sprite& sprite, Image::Fit fit, Color tint);

}  // namespace engine
