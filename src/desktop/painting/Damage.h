#pragma once

#include <QRect>
#include <vector>

#include "platform/Canvas.h"

namespace desktop {

/// All pixels that the command may touch; empty when it is invisible or clipped away.
QRect PixelBounds(const platform::DrawCommand& command);

/// The part of a canvas that needs painting, as a few rectangles that do not overlap.
class Damage {
public:
    void Add(QRect area);
    /// Adds every place where the pictures of two frames may differ.
    void AddDifference(const platform::DisplayList& before, const platform::DisplayList& after);

    const std::vector<QRect>& Areas() const { return areas; }

private:
    std::vector<QRect> areas;
};

}  // namespace desktop
