#pragma once

#include <QCache>
#include <QImage>
#include <QMultiHash>
#include <functional>

#include "desktop/painting/MaskedRasters.h"

namespace desktop {

/// The pixels of pictures and gradients, by the name of their source and by size. Those unused for longest
/// are dropped first. It also notices a source that is being scaled, whose passing sizes are not worth
/// making.
class RasterCache {
public:
    /// A cached raster is at most this long on either side.
    static constexpr int LONGEST_SIDE = 4096;

    void BeginFrame();

    /// Notes that the source is drawn at this size, and tells whether it has only just grown or shrunk to it.
    bool IsScaling(const QString& source, QSizeF size);

    /// Whether the source was drawn at this size in the frame before, so that it is no draft now, and its
    /// raster of `pixels` is known to have no alpha.
    bool IsOpaqueAtRest(const QString& source, QSizeF size, QSize pixels) const;

    /// Calls `make` only when it has no such raster.
    QImage Get(const QString& source, QSize size, const std::function<QImage()>& make);
    /// `plain`, hidden where the mask covers it.
    const QImage& Masked(const QString& source, const QImage& plain, const platform::AlphaMask& mask) {
        return masked.Get(source, plain, mask);
    }

private:
    /// How far the size lies from the nearest that the source had in the frame before.
    qreal StepTo(const QString& source, QSizeF size) const;

    static constexpr qsizetype CAPACITY_IN_BYTES = 160 << 20;

    QCache<std::pair<QString, QSize>, QImage> rasters{CAPACITY_IN_BYTES};
    QMultiHash<QString, QSizeF> sizesThisFrame;
    QMultiHash<QString, QSizeF> sizesLastFrame;
    MaskedRasters masked;
};

}  // namespace desktop
