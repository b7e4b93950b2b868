#pragma once

#include <QHash>
#include <QImage>
#include <cstdint>

#include "platform/Canvas.h"

namespace desktop {

/// Makes a raster transparent where the mask covers it, its cells spread smoothly over the pixels. `plain`
/// and `masked` have one size and premultiplied alpha; only `area` of `masked` is written.
void HideWhereCovered(const QImage& plain, const platform::AlphaMask& mask, const QRect& area,
                      QImage& masked);

/// Pictures whose masks are drawn on while they are shown, by source and size. A mask that grew from the one
/// applied before is applied only where it changed.
class MaskedRasters {
public:
    /// Forgets what has not been asked for in a while.
    void BeginFrame();
    const QImage& Get(const QString& source, const QImage& plain, const platform::AlphaMask& mask);

private:
    /// A picture is seldom painted while nothing changes near it, and its raster is large.
    static constexpr std::int64_t FRAMES_KEPT = 450;

    struct Entry {
        std::uint64_t serial = 0;
        QImage image;
        /// The raster that was given last, and the same with alpha.
        QImage plain;
        QImage converted;
        std::int64_t lastUse = 0;
    };

    QHash<std::pair<QString, QSize>, Entry> entries;
    std::int64_t frame = 0;
};

}  // namespace desktop
