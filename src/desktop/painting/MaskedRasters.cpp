/*
 * Fades a raster out under a coarse mask by blending the mask cells around each pixel, and keeps
 * the result from frame to frame. `Get` finds an entry by source and size, compares the raster's
 * cache key and the mask's serial with those used last, and then reworks nothing, the changed area
 * or the whole raster. `HideWhereCovered` does the pixel work and also serves callers that keep no
 * entry. `BeginFrame` advances the count by which entries age.
 */
#include "desktop/painting/MaskedRasters.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace desktop {
namespace {

/// Where a pixel's centre falls between two cells of the mask along one side.
struct Span {
    int before = 0;
    int after = 0;
    /// Of the cell after, in 256ths.
    int weight = 0;
};

// With 8 pixels over 4 cells, pixel 3 lies at 1.25, so it takes cells 1 and 2 with a weight of 64.
// Pixel 0 lies at -0.25, before the first centre, and takes cell 0 alone.
Span SpanAt(int pixel, int pixels, int cells) {
    const double place = (pixel + 0.5) * cells / pixels - 0.5;
    const double floor = std::floor(place);
    const int before = std::clamp(static_cast<int>(floor), 0, cells - 1);
    return {before, std::min(static_cast<int>(floor) + 1, cells - 1),
            place < 0 ? 0 : static_cast<int>(std::lround((place - floor) * 256))};
}

/// The part of the pixels, from 0 to 256, that is left to show.
int Showing(const platform::AlphaMask& mask, const Span& column, const Span& row) {
    const auto mix = [](int a, int b, int weight) { return a * (256 - weight) + b * weight; };
    const int top = mix(mask.At(column.before, row.before), mask.At(column.after, row.before), column.weight);
    const int bottom =
        mix(mask.At(column.before, row.after), mask.At(column.after, row.after), column.weight);
    const int coverage = mix(top, bottom, row.weight);  // Out of 255 × 256 × 256.
    // The divisor brings 255 × 65536 down to 256, and half of it is added to round. Four cells of
    // 128 give 256 - 129 = 127.
    return 256 - (coverage + (255 << 7)) / (255 << 8);
}

// Alpha is premultiplied, so the colours must shrink along with it. A share of 256 leaves a pixel
// as it was.
QRgb Scaled(QRgb pixel, int share) {
    const auto part = [&](int value) { return (value * share + 128) >> 8; };
    return qRgba(part(qRed(pixel)), part(qGreen(pixel)), part(qBlue(pixel)), part(qAlpha(pixel)));
}

// Rounds outwards, so that a pixel touched only in part is included.
QRect PixelsOf(const platform::Rect& fractions, QSize size) {
    const int left = static_cast<int>(std::floor(fractions.x * size.width()));
    const int top = static_cast<int>(std::floor(fractions.y * size.height()));
    const int right = static_cast<int>(std::ceil((fractions.x + fractions.width) * size.width()));
    const int bottom = static_cast<int>(std::ceil((fractions.y + fractions.height) * size.height()));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace

void HideWhereCovered(const QImage& plain, const platform::AlphaMask& mask, const QRect& area,
                      QImage& masked) {
    const QRect part = area & plain.rect();
    if (part.isEmpty() || mask.width <= 0 || mask.height <= 0) return;
    std::vector<Span> columns;
    columns.reserve(part.width());
    for (int x = part.left(); x <= part.right(); ++x) columns.push_back(SpanAt(x, plain.width(), mask.width));

    for (int y = part.top(); y <= part.bottom(); ++y) {
        const Span row = SpanAt(y, plain.height(), mask.height);
        const auto* from = reinterpret_cast<const QRgb*>(plain.constScanLine(y)) + part.left();
        auto* to = reinterpret_cast<QRgb*>(masked.scanLine(y)) + part.left();
        // Each pixel is read before it is written, so `plain` and `masked` may be the same image.
        for (const Span& column : columns) *to++ = Scaled(*from++, Showing(mask, column, row));
    }
}

void MaskedRasters::BeginFrame() {
    ++frame;
    for (auto entry = entries.begin(); entry != entries.end();) {
        // An entry last used in frame 10 survives frame 460 and goes in frame 461.
        entry = frame - entry->lastUse <= FRAMES_KEPT ? std::next(entry) : entries.erase(entry);
    }
}

// The reference points into the hash, so it must be used or copied before the next `Get` or
// `BeginFrame`.
const QImage& MaskedRasters::Get(const QString& source, const QImage& given,
                                 const platform::AlphaMask& mask) {
    Entry& entry = entries[{source, given.size()}];
    entry.lastUse = frame;
    const bool isNewRaster = entry.plain.isNull() || entry.plain.cacheKey() != given.cacheKey();
    if (!isNewRaster && entry.serial == mask.serial) return entry.image;
    // An opaque raster is kept without alpha, and converting the whole of it at every change is dear.
    if (isNewRaster) {
        entry.plain = given;
        entry.converted = given.convertedTo(QImage::Format_ARGB32_Premultiplied);
    }
    const QImage& plain = entry.converted;

    // With serial 7 applied, a mask 8 that grew from 7 needs only its changed part. A mask 9 that
    // grew from 8 means that a step was missed, so everything is redone.
    const bool hasGrown = !isNewRaster && entry.serial != 0 && entry.serial == mask.grewFrom;
    // A new image has undefined pixels, so it goes together with a `changed` that spans the whole
    // raster.
    if (!hasGrown) entry.image = QImage(plain.size(), QImage::Format_ARGB32_Premultiplied);
    // A pixel draws on the cells either side of it, so a change reaches a cell further.
    const QSizeF cell(static_cast<qreal>(plain.width()) / mask.width,
                      static_cast<qreal>(plain.height()) / mask.height);
    const QRect changed = hasGrown ? PixelsOf(mask.changed, plain.size())
                                         .adjusted(-std::ceil(cell.width()), -std::ceil(cell.height()),
                                                   std::ceil(cell.width()), std::ceil(cell.height()))
                                   : plain.rect();
    // Reading from the unmasked raster keeps pixels that were faded before from being faded twice.
    HideWhereCovered(plain, mask, changed, entry.image);
    entry.serial = mask.serial;
    return entry.image;
}

}  // namespace desktop
