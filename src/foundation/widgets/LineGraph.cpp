/*
 * Converts values to fractions of the line's rectangle, so the line needs no size in pixels.
 */
#include "foundation/widgets/LineGraph.h"

#include <cmath>

namespace foundation {

void LineGraph::PlotPoints(const std::vector<float>& points, float graphFloorValue, float graphCeilingValue) {
    // Doubling a single value also keeps the division by `size - 1` below from being one by zero.
    const std::vector<float> values = points.size() == 1 ? std::vector(2, points[0]) : points;
    const float range = graphCeilingValue - graphFloorValue;

    std::vector<Vec2> fractions;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) continue;
        // With a floor of -10 and a ceiling of 30, a value of 10 gives (10 + 10) / 40 = 0.5.
        const float height = range == 0 ? 0 : (std::abs(graphFloorValue) + values[i]) / range;
        // The index counts skipped values too, so the remaining points keep their places.
        fractions.emplace_back(static_cast<float>(i) / (values.size() - 1), height);
    }
    lineRenderer->SetRelativePoints(std::move(fractions));
}

}  // namespace foundation
