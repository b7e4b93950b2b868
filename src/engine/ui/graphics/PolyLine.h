#pragma once

#include <vector>

#include "engine/ui/graphics/Graphic.h"

namespace engine {

/// A line through points of its rectangle, which count from the bottom left corner with y upward.
class PolyLine : public Graphic {
public:
    float thickness = 2;

    /// In the rectangle's units, at its present size.
    std::vector<Vec2> Points() const;
    void SetPoints(std::vector<Vec2> value);
    /// As fractions of the rectangle, so that the line keeps to it whatever size it is given.
    void SetRelativePoints(std::vector<Vec2> fractions);

    void Paint(const Painter& painter) const override;

private:
    std::vector<Vec2> points;
    bool relative = false;
};

}  // namespace engine
