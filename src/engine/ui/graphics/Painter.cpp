/*
 * Keeps the drawing state for one rectangle and stamps it on the shapes it pushes to the frame.
 * MoveTo replaces transform and size, while Fade and ClipTo only tighten what is there, so a
 * copied painter keeps its parent's limits.
 */
#include "engine/ui/graphics/Painter.h"

#include <cmath>

#include "engine/animation/Curve.h"

namespace engine {

void Painter::MoveTo(const Rect& rect, const Affine& toPixels) {
    transform = toPixels * Affine::Translation({rect.x, rect.y + rect.height}) * Affine::Scale({1, -1});
    size = rect.Size();
}

void Painter::Fade(float factor) {
    opacity *= Clamp01(factor);
}

void Painter::ClipTo(const Rect& rect, float radius) {
    // The root of the determinant is the mean scale: at scale (2, 2) it is 4, so the radius
    // doubles.
    platform::Clip inner{transform.Map(rect), radius * std::sqrt(std::abs(transform.Determinant()))};
    if (clip) inner.rect = inner.rect.Intersection(clip->rect);
    // An unchanged rectangle means the old clip lies wholly within the new one, so its rounding
    // must survive.
    if (clip && inner.rect == clip->rect) inner.radius = std::max(inner.radius, clip->radius);
    clip = inner;
}

bool Painter::LeavesMarks() const {
    return opacity > 0 && transform.IsInvertible() && !(clip && clip->rect.IsEmpty());
}

void Painter::Draw(platform::Shape shape) const {
    frame.push_back({std::move(shape), transform, opacity, clip});
}

}  // namespace engine
