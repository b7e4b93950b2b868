#pragma once

#include <vector>

#include "engine/ui/graphics/PolyLine.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Spreads a series of values evenly over the width of a line's rectangle, whatever size that has or gets.
class LineGraph : public Component {
public:
    Ref<PolyLine> lineRenderer;

    /// The floor, which is 0 or less, lies on the bottom edge and the ceiling on the top. A single value
    /// makes a flat line, and one that is not a finite number is left out.
    void PlotPoints(const std::vector<float>& points, float graphFloorValue, float graphCeilingValue);
};

}  // namespace foundation
