#pragma once

#include <optional>

#include "engine/Basics.h"
#include "platform/Canvas.h"

namespace engine {

/// Adds shapes to a frame on behalf of one rectangle. Shapes are given from its top left corner, with y
/// downward. Copy it to change its state for a while.
class Painter {
public:
    explicit Painter(platform::DisplayList& frame) : frame(frame) {}

    /// `rect` lies in a space with y upward, which `toPixels` maps to the window.
    void MoveTo(const Rect& rect, const Affine& toPixels);
    Rect Bounds() const { return Rect::Of({}, size); }

    void Fade(float factor);
    /// Clips stay upright: a turned rectangle clips to its bounds.
    void ClipTo(const Rect& rect, float radius = 0);
    bool LeavesMarks() const;

    void Draw(platform::Shape shape) const;

private:
    platform::DisplayList& frame;
    Affine transform;
    Vec2 size;
    float opacity = 1;
    std::optional<platform::Clip> clip;
};

/// A component that changes how its object, and all below it, is painted.
class PaintEffect {
public:
    virtual void Apply(Painter& painter) const = 0;

protected:
    ~PaintEffect() = default;
};

}  // namespace engine
