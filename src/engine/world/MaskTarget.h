#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Basics.h"
#include "platform/Canvas.h"

namespace engine {

/// A round stamp whose rim fades out, as an eraser leaves it.
struct Brush {
    /// The share of the radius, from the centre, that is drawn at full strength.
    float hardness = 0.5f;
};

/// How much of a picture is rubbed away, from 0 to 1, over the picture's own space: (0, 0) is its bottom left
/// and (1, 1) its top right. A sprite whose material holds it is hidden where it is covered. Whoever owns it
/// draws into it, typically after a camera has rendered.
class MaskTarget {
public:
    /// In cells, which the picture's pixels share out between them smoothly.
    MaskTarget(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    void Clear();
    /// The brush, stretched over the quad from `min` to `max`; coverage only grows.
    void DrawQuad(Vec2 min, Vec2 max, const Brush& brush = {});
    /// Of the cell under the point, or 0 outside the picture.
    float CoverageAt(Vec2 point) const;

    /// What a frame shows of it. The same object until the mask is drawn on again.
    std::shared_ptr<const platform::AlphaMask> Snapshot() const;

private:
    /// The first row is the top one, as frames want it.
    std::uint8_t& Cell(int x, int row) { return coverage[static_cast<std::size_t>(row) * width + x]; }
    void Changed(Rect cells);

    int width;
    int height;
    std::vector<std::uint8_t> coverage;
    /// In cells, from the top left, since the last snapshot.
    mutable Rect changed;
    mutable std::shared_ptr<const platform::AlphaMask> snapshot;
    mutable bool isSnapshotDue = true;
};

}  // namespace engine
