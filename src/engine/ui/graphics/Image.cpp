#include "engine/ui/graphics/Image.h"

#include <algorithm>

namespace engine {

void Image::Paint(const Painter& painter) const {
    const Rect bounds = painter.Bounds();
    if (!sprite || bounds.IsEmpty() || fillAmount <= 0) return;

    Vec2 size = bounds.Size();
    const Vec2 ratio = size / sprite->Size();
    if (fit == Fit::Contain) size = sprite->Size() * std::min(ratio.x, ratio.y);
    if (fit == Fit::Cover) size = sprite->Size() * std::max(ratio.x, ratio.y);

    Painter clipped = painter;
    if (fit == Fit::Cover) clipped.ClipTo(bounds);
    if (fillAmount < 1) clipped.ClipTo(Rect::Of({}, bounds.Size() * Vec2(fillAmount, 1)));
    clipped.Draw(platform::PictureShape{sprite, Rect::Of(bounds.Center() - size / 2.0f, size), color});
}

}  // namespace engine
