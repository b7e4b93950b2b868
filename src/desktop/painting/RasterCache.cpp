#include "desktop/painting/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace desktop {
namespace {

/// In pixels. Rotation alone stirs the last digits of a size.
constexpr qreal SAME_SIZE = 0.005;
/// As a share of the size. A greater step is another use of the source, not an animation.
constexpr qreal GREATEST_STEP = 0.2;

bool IsOpaque(const QImage& image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                           image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

}  // namespace

void RasterCache::BeginFrame() {
    sizesLastFrame = std::exchange(sizesThisFrame, {});
    masked.BeginFrame();
}

qreal RasterCache::StepTo(const QString& source, QSizeF size) const {
    qreal step = INFINITY;
    for (const QSizeF before : sizesLastFrame.values(source)) {
        step = std::min(step, std::hypot(size.width() - before.width(), size.height() - before.height()));
    }
    return step;
}

bool RasterCache::IsScaling(const QString& source, QSizeF size) {
    if (!sizesThisFrame.contains(source, size)) sizesThisFrame.insert(source, size);
    const qreal step = StepTo(source, size);
    return step > SAME_SIZE && step < GREATEST_STEP * std::hypot(size.width(), size.height());
}

bool RasterCache::IsOpaqueAtRest(const QString& source, QSizeF size, QSize pixels) const {
    const QImage* known = rasters.object({source, pixels});
    return known && !known->hasAlphaChannel() && StepTo(source, size) <= SAME_SIZE;
}

QImage RasterCache::Get(const QString& source, QSize size, const std::function<QImage()>& make) {
    if (const QImage* known = rasters.object({source, size})) return *known;
    QImage image = make();
    // Qt copies such an image where it would blend another.
    if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
    rasters.insert({source, size}, new QImage(image), image.sizeInBytes());
    return image;
}

}  // namespace desktop
