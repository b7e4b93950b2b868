/*
 * Draws a sprite scaled into a rectangle and centred there, cut off at the right when only partly
 * filled.
 */
#include "engine/ui/graphics/Image.h"

#include <algorithm>

namespace engine {

void Image::Paint(const Painter& painter) const {
    if (fillAmount <= 0) return;
    Painter clipped = painter;
    // Cuts without squeezing: 0.25 of a width of 200 shows the left 50.
    if (fillAmount < 1) clipped.ClipTo(Rect::Of({}, painter.Bounds().Size() * Vec2(fillAmount, 1)));
    PaintSprite(clipped, sprite, fit, color);
}

void PaintSprite(Painter painter, const Sprite& sprite, Image::Fit fit, Color tint) {
    const Rect bounds = painter.Bounds();
    if (!sprite || bounds.IsEmpty()) return;

    Vec2 size = bounds.Size();
    // A 100 by 50 sprite in a 200 square has ratios 2 and 4: Contain gives 200 by 100, Cover 400
    // by 200.
    const Vec2 ratio = size / sprite->Size();
    if (fit == Image::Fit::Contain) size = sprite->Size() * std::min(ratio.x, ratio.y);
    if (fit == Image::Fit::Cover) size = sprite->Size() * std::max(ratio.x, ratio.y);

    if (fit == Image::Fit::Cover) painter.ClipTo(bounds);
    painter.Draw(platform::PictureShape{sprite, Rect::Of(bounds.Center() - size / 2.0f, size), tint});
}

}  // namespace engine
