#pragma once

#include <optional>

#include "engine/ui/graphics/Graphic.h"

namespace engine {

using FadeDirection = platform::Fill::Direction;

struct BoxStyle {
    Color color = TRANSPARENT;
    float radius = 0;
    std::optional<Color> fadeTo;
    FadeDirection direction = FadeDirection::Down;
    Color border = TRANSPARENT;
    float borderWidth = 0;
};

/// A rounded rectangle, filled with its colour or with a gradient that starts from it.
class Box : public Graphic {
public:
    /// A radius that makes a pill or a circle of any box.
    static constexpr float ROUND = 1e4f;

    explicit Box(const BoxStyle& style = {})
        : radius(style.radius),
          fadeTo(style.fadeTo),
          direction(style.direction),
          border(style.border),
          borderWidth(style.borderWidth) {
        color = style.color;
    }

    float radius;
    std::optional<Color> fadeTo;
    FadeDirection direction;
    Color border;
    float borderWidth;

    void Paint(const Painter& painter) const override {
        painter.Draw(
            platform::BoxShape{painter.Bounds(), radius, {color, fadeTo, direction}, border, borderWidth});
    }
};

}  // namespace engine
