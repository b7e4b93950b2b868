/*
 * Paints two-colour fills either as a Qt brush or as an image computed pixel by pixel. For the
 * image, `GradientTileSize` picks the size and `GradientTile` blends premultiplied colours by
 * `Progress`, adding a dither before rounding down. `Course` and `Progress` describe the same
 * directions and must change together. Both ways read `fadeTo` unchecked, so it has to be set.
 */
#include "desktop/painting/Gradients.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "desktop/painting/Conversions.h"

namespace desktop {
namespace {

using Direction = platform::Fill::Direction;

constexpr int DITHER_SIDE = 4;
constexpr float DITHER_ORDER[DITHER_SIDE][DITHER_SIDE] = {
    {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

QGradient Course(Direction direction) {
    if (direction == Direction::Outward) return QRadialGradient(0.5, 0.5, 0.5);
    // The end point is (0, 1) for down, (1, 0) for right and (1, 1) for the diagonal.
    return QLinearGradient(0, 0, direction == Direction::Down ? 0 : 1, direction == Direction::Right ? 0 : 1);
}

/// How far the gradient has come at a point of the unit square.
float Progress(Direction direction, float x, float y) {
    switch (direction) {
        case Direction::Down: return y;
        case Direction::Right: return x;
        case Direction::DownRight: return (x + y) / 2;
        case Direction::Outward: break;
    }
    // Reaches 1 at the middle of each edge; the corners, at about 1.41, are held to 1.
    return std::min(2 * std::sqrt((x - 0.5f) * (x - 0.5f) + (y - 0.5f) * (y - 0.5f)), 1.0f);
}

glm::vec4 PremultipliedLevels(platform::Color color) {
    const glm::vec4 parts = glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    // Colour is scaled by alpha before blending, so a transparent end adds no tint of its own: red
    // at half alpha gives (127.5, 0, 0, 127.5).
    return glm::vec4(parts.r, parts.g, parts.b, 1) * parts.a * 255.0f;
}

}  // namespace

QBrush GradientBrush(const platform::Fill& fill) {
    QGradient gradient = Course(fill.direction);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{0, ToQt(fill.color)}, {1, ToQt(*fill.fadeTo)}});
    return gradient;
}

QSize GradientTileSize(const platform::Fill& fill, QSize box) {
    // A tile as wide as the box is copied in one pass, where a strip would take one for each repeat.
    if (fill.direction == Direction::Right) return {box.width(), DITHER_SIDE};
    return box;
}

QImage GradientTile(const platform::Fill& fill, QSize size) {
    const glm::vec4 start = PremultipliedLevels(fill.color);
    const glm::vec4 change = PremultipliedLevels(*fill.fadeTo) - start;
    QImage tile(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const float progress =
                Progress(fill.direction, (x + 0.5f) / size.width(), (y + 0.5f) / size.height());
            // Runs from 1/32 to 31/32, so a level of 10.25 becomes 11 in 4 pixels of 16 and 10 in
            // the rest, while 255 cannot overflow. All four channels share the value, which keeps
            // each colour at or below alpha, as the premultiplied format demands.
            const float dither =
                (DITHER_ORDER[y % DITHER_SIDE][x % DITHER_SIDE] + 0.5f) / (DITHER_SIDE * DITHER_SIDE);
            const glm::ivec4 levels(start + change * progress + dither);
            row[x] = qRgba(levels.r, levels.g, levels.b, levels.a);
        }
    }
    return tile;
}

}  // namespace desktop
