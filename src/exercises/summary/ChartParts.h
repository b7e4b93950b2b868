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

/// A fraction beyond a chart lies on its edge, and so does one that is not a number.
inline float WithinChart(float fraction) {
    return fraction > 0 ? Clamp01(fraction) : 0;
}

/// Holds a mark to a point of its chart, given as fractions, whatever size the chart has or gets.
inline void Pin(RectTransform& mark, Vec2 point) {
    const Vec2 anchor{WithinChart(point.x), WithinChart(point.y)};
    mark.SetAnchors(anchor, anchor);
}

}  // namespace exercises
