#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "content/video/VideoWriter.h"
#include "platform/Geometry.h"

namespace content::video {

/// Where a cel lies in one frame, and how much of it shows.
struct Pose {
    /// In pixels, with y downward. What leaves at one side comes back at the other, and the top and bottom
    /// rows reach on without end.
    platform::Vec2 offset;
    float opacity = 1;
};

/// One full-frame drawing of an animation. It is kept in floating point, already in a video's colour space,
/// so that it can move by fractions of a pixel and a frame is rounded only once.
class Cel {
public:
    /// Throws when the file is no SVG.
    Cel(const std::string& svgFile, int width, int height);

    /// Lays the cel over one row of a plane.
    void BlendOnto(std::span<float> row, int plane, int y, const Pose& pose) const;

private:
    /// Premultiplied, and stored with its first sample again at its end. Empty when wholly transparent.
    struct Row {
        std::vector<float> value;
        std::vector<float> alpha;
    };

    std::array<std::vector<Row>, 3> planes;
};

struct PosedCel {
    const Cel* cel;
    Pose pose;
};

/// Paints the cels, back to front, and dithers the result.
void Compose(std::span<const PosedCel> cels, int width, int height, const FrameView& frame);

}  // namespace content::video
