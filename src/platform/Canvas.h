#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Pictures.h"
#include "platform/Typesetter.h"

namespace platform {

/// One colour, or a gradient across the shape that it fills.
struct Fill {
    enum class Direction { Down, Right, DownRight, Outward };

    Color color = TRANSPARENT;
    std::optional<Color> fadeTo;
    Direction direction = Direction::Down;

    bool operator==(const Fill&) const = default;
};

struct BoxShape {
    Rect rect;
    /// At most half the shorter side is used.
    float radius = 0;
    Fill fill;
    Color border = TRANSPARENT;
    /// The border lies inside the rectangle.
    float borderWidth = 0;

    bool operator==(const BoxShape&) const = default;
};

/// How much of a picture is rubbed away, from 0 to 255, on a grid that is stretched over it, first row at the
/// top. It never changes: a mask that is drawn on becomes a new one, which tells what it grew from.
struct AlphaMask {
    int width = 0;
    int height = 0;
    /// Row by row.
    std::vector<std::uint8_t> coverage;
    /// Distinct for every mask.
    std::uint64_t serial = 0;
    /// The mask that this one equals outside `changed`, or 0.
    std::uint64_t grewFrom = 0;
    /// As fractions of the grid, with y downward.
    Rect changed;

    std::uint8_t At(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

struct PictureShape {
    std::shared_ptr<const Picture> picture;
    Rect rect;
    /// Multiplies every pixel.
    Color tint = WHITE;
    /// Hides the picture where it covers it, in part where it covers it in part.
    std::shared_ptr<const AlphaMask> hiddenWhere;

    bool operator==(const PictureShape&) const = default;
};

struct TextShape {
    std::shared_ptr<const TextLayout> layout;
    Vec2 topLeft;
    Color color = WHITE;

    bool operator==(const TextShape&) const = default;
};

/// A poly-line with round joins and ends.
struct LineShape {
    std::vector<Vec2> points;
    float width = 1;
    Color color = WHITE;

    bool operator==(const LineShape&) const = default;
};

using Shape = std::variant<BoxShape, PictureShape, TextShape, LineShape>;

/// A rounded rectangle, in pixels, outside which nothing is drawn.
struct Clip {
    Rect rect;
    float radius = 0;

    bool operator==(const Clip&) const = default;
};

struct DrawCommand {
    Shape shape;
    /// From the shape's units to pixels. In both, y runs downward.
    Affine transform;
    float opacity = 1;
    std::optional<Clip> clip;

    bool operator==(const DrawCommand&) const = default;
};

/// A whole frame, back to front, over black. Equal lists give equal pictures.
using DisplayList = std::vector<DrawCommand>;

/// Where frames go. A canvas remembers its last frame and repaints only what differs from it.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void Show(DisplayList frame) = 0;
};

}  // namespace platform
