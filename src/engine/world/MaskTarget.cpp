/*
 * Stamps soft round brushes into a grid of bytes and hands out immutable copies of it. Drawing and
 * clearing only mark the next snapshot as due; Snapshot then copies the cells, names its
 * predecessor by serial and says which part has changed since. Points come with y upward while
 * rows are stored from the top, so each access flips y.
 */
#include "engine/world/MaskTarget.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

std::uint64_t NewSerial() {
    // Counting starts at 1, which leaves 0 free to mean that a snapshot has no predecessor.
    static std::uint64_t last = 0;
    return ++last;
}

/// 1 inside the hard core, falling smoothly to 0 at the rim.
float Strength(float distanceFromCentre, float hardness) {
    if (distanceFromCentre >= 1) return 0;
    if (distanceFromCentre <= hardness) return 1;
    // Halfway down the rim, with hardness 0.5 and distance 0.75, t is 0.5 and the strength 0.5.
    const float t = (distanceFromCentre - hardness) / (1 - hardness);
    return 1 - t * t * (3 - 2 * t);
}

}  // namespace

MaskTarget::MaskTarget(int width, int height)
    : width(std::max(width, 1)),
      height(std::max(height, 1)),
      coverage(static_cast<std::size_t>(this->width) * this->height) {}

void MaskTarget::Clear() {
    std::ranges::fill(coverage, 0);
    // Nothing is left to grow from.
    changed = {};
    snapshot = nullptr;
    isSnapshotDue = true;
}

void MaskTarget::DrawQuad(Vec2 min, Vec2 max, const Brush& brush) {
    const Vec2 centre = (min + max) / 2.0f;
    const Vec2 radius = (max - min) / 2.0f;
    if (radius.x <= 0 || radius.y <= 0) return;

    const int left = std::max(0, static_cast<int>(std::floor(min.x * width)));
    const int right = std::min(width, static_cast<int>(std::ceil(max.x * width)));
    const int bottom = std::max(0, static_cast<int>(std::floor(min.y * height)));
    const int top = std::min(height, static_cast<int>(std::ceil(max.y * height)));
    if (left >= right || bottom >= top) return;

    const float hardness = std::clamp(brush.hardness, 0.0f, 0.999f);
    for (int y = bottom; y < top; ++y) {
        // Measured at the cell's centre, hence the half, and in radii, so that a distance of 1 is
        // the rim even when the quad is not square.
        const float dy = ((static_cast<float>(y) + 0.5f) / height - centre.y) / radius.y;
        for (int x = left; x < right; ++x) {
            const float dx = ((static_cast<float>(x) + 0.5f) / width - centre.x) / radius.x;
            const auto stamped = static_cast<std::uint8_t>(
                std::lround(255 * Strength(std::sqrt(dx * dx + dy * dy), hardness)));
            std::uint8_t& cell = Cell(x, height - 1 - y);
            // The maximum, not a sum: overlapping soft rims do not build up, and a weaker stamp
            // leaves stronger cells alone.
            cell = std::max(cell, stamped);
        }
    }
    // In a height of 4, y from 0 up to 3 covers rows 1 to 3, so the rectangle starts at 4 - 3 = 1.
    Changed(Rect::Of({static_cast<float>(left), static_cast<float>(height - top)},
                     {static_cast<float>(right - left), static_cast<float>(top - bottom)}));
}

void MaskTarget::Changed(Rect cells) {
    changed = changed.IsEmpty() ? cells : changed.Union(cells);
    isSnapshotDue = true;
}

float MaskTarget::CoverageAt(Vec2 point) const {
    // Floored before the cast, which would otherwise turn -0.2 into cell 0 and count it as inside.
    const auto x = static_cast<int>(std::floor(point.x * width));
    const auto y = static_cast<int>(std::floor(point.y * height));
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return coverage[static_cast<std::size_t>(height - 1 - y) * width + x] / 255.0f;
}

std::shared_ptr<const platform::AlphaMask> MaskTarget::Snapshot() const {
    if (!std::exchange(isSnapshotDue, false)) return snapshot;
    const Vec2 cells{static_cast<float>(width), static_cast<float>(height)};
    // The cells are copied, so a frame that still holds an older snapshot does not see later
    // drawing. Without a predecessor the whole picture counts as changed.
    snapshot = std::make_shared<const platform::AlphaMask>(platform::AlphaMask{
        .width = width,
        .height = height,
        .coverage = coverage,
        .serial = NewSerial(),
        .grewFrom = snapshot ? snapshot->serial : 0,
        .changed = snapshot ? Rect::Of(changed.Min() / cells, changed.Size() / cells) : Rect{0, 0, 1, 1}});
    // Reset only now, after being passed on, so the next snapshot lists just what follows this
    // one.
    changed = {};
    return snapshot;
}

}  // namespace engine
