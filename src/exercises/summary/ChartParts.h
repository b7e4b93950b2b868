#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Painter.h"
#include "exercises/Prelude.h"

namespace exercises {

/// Shows its object, and all below it, from the left up to a share of its width.
class FillMask : public Component, public PaintEffect {
public:
    float fillAmount = 1;

    void Apply(Painter& painter) const override {
        if (fillAmount < 1) painter.ClipTo(Rect::Of({}, painter.Bounds().Size() * Vec2(fillAmount, 1)));
    }
};

/// Holds a mark to a point of its chart, given as fractions, whatever size the chart has or gets. A point
/// beyond the chart lies on its edge.
inline void Pin(RectTransform& mark, Vec2 point) {
    const auto within = [](float fraction) { return fraction > 0 ? Clamp01(fraction) : 0; };
    const Vec2 anchor{within(point.x), within(point.y)};
    mark.SetAnchors(anchor, anchor);
}

}  // namespace exercises
