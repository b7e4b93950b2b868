#include "desktop/painting/Damage.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>

#include "desktop/painting/Conversions.h"

namespace desktop {
namespace {

using platform::Rect;

/// Each area costs a walk through the whole frame.
constexpr std::size_t MOST_AREAS = 8;
/// In pixels, for anti-aliasing and for snapping to the grid.
constexpr float FRINGE = 2;
/// Keeps coordinates within the range of `int`.
constexpr Rect REACH{-1e6, -1e6, 2e6, 2e6};

Rect Bounds(const platform::BoxShape& box) {
    const bool isVisible =
        box.fill.color.a > 0 || box.fill.fadeTo || (box.border.a > 0 && box.borderWidth > 0);
    return isVisible ? box.rect : Rect{};
}

Rect Bounds(const platform::PictureShape& shape) {
    return shape.picture && shape.tint.a > 0 ? shape.rect : Rect{};
}

Rect Bounds(const platform::TextShape& text) {
    if (!text.layout || text.color.a <= 0) return {};
    return platform::Affine::Translation(text.topLeft).Map(text.layout->InkBounds());
}

Rect Bounds(const platform::LineShape& line) {
    Rect bounds;
    for (const platform::Vec2& point : line.points)
        bounds = bounds.Union(Rect::Of(point, {}).Grown(line.width / 2));
    return bounds;
}

/// Where two pictures differ when the second is the first with more of its mask drawn; none otherwise.
std::optional<QRect> GrowthOfMask(const platform::DrawCommand& before, const platform::DrawCommand& after) {
    const auto* old = std::get_if<platform::PictureShape>(&before.shape);
    const auto* fresh = std::get_if<platform::PictureShape>(&after.shape);
    if (!old || !fresh || !old->hiddenWhere || !fresh->hiddenWhere) return std::nullopt;
    const platform::AlphaMask& mask = *fresh->hiddenWhere;
    if (mask.grewFrom != old->hiddenWhere->serial) return std::nullopt;
    platform::DrawCommand unmasked = after;
    std::get<platform::PictureShape>(unmasked.shape).hiddenWhere = old->hiddenWhere;
    if (!(unmasked == before)) return std::nullopt;

    // Each pixel blends the cells either side of it.
    const Rect& rect = fresh->rect;
    const Rect changed =
        Rect::Of(rect.Min() + mask.changed.Min() * rect.Size(), mask.changed.Size() * rect.Size())
            .Grown(std::max(rect.width / mask.width, rect.height / mask.height));
    platform::DrawCommand part = before;
    std::get<platform::PictureShape>(part.shape).rect = changed.Intersection(rect);
    return PixelBounds(part);
}

}  // namespace

QRect PixelBounds(const platform::DrawCommand& command) {
    if (command.opacity <= 0 || !command.transform.IsInvertible()) return {};
    const Rect own = std::visit([](const auto& shape) { return Bounds(shape); }, command.shape);
    if (own.IsEmpty()) return {};
    Rect bounds = command.transform.Map(own).Grown(FRINGE).Intersection(REACH);
    if (command.clip) bounds = bounds.Intersection(command.clip->rect);
    const bool hasArea = bounds.width > 0 && bounds.height > 0;  // Not so when a coordinate is NaN.
    return hasArea ? ToQt(bounds).toAlignedRect() : QRect();
}

void Damage::Add(QRect area) {
    if (area.isEmpty()) return;
    const auto overlaps = [&](const QRect& other) { return other.intersects(area); };
    for (auto other = areas.end(); (other = std::ranges::find_if(areas, overlaps)) != areas.end();) {
        area |= *other;
        areas.erase(other);
    }
    areas.push_back(area);
    if (areas.size() > MOST_AREAS) areas = {std::reduce(areas.begin(), areas.end(), QRect(), std::bit_or())};
}

void Damage::AddDifference(const platform::DisplayList& before, const platform::DisplayList& after) {
    // Leaving out the common end keeps the commands in pairs when some were inserted or removed.
    const auto [beforeEnd, afterEnd] =
        std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend());
    const std::span old(before.begin(), beforeEnd.base());
    const std::span fresh(after.begin(), afterEnd.base());
    for (std::size_t i = 0; i < std::max(old.size(), fresh.size()); ++i) {
        if (i < old.size() && i < fresh.size()) {
            if (old[i] == fresh[i]) continue;
            if (const std::optional<QRect> growth = GrowthOfMask(old[i], fresh[i])) {
                Add(*growth);
                continue;
            }
        }
        if (i < old.size()) Add(PixelBounds(old[i]));
        if (i < fresh.size()) Add(PixelBounds(fresh[i]));
    }
}

}  // namespace desktop
