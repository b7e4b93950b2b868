#pragma once

#include <QImage>
#include <functional>

#include "desktop/painting/Damage.h"
#include "desktop/painting/RasterCache.h"
#include "platform/Canvas.h"

namespace desktop {

/// A canvas in memory, behind both windows. It paints only where a frame differs from the one before, and
/// where that one showed a draft of something that was being scaled.
class ImageCanvas final : public platform::Canvas {
public:
    /// Told of each area that has new pixels.
    std::function<void(const QRect&)> onPainted;

    void Show(platform::DisplayList frame) override;

    /// A new size leaves the image black until the next frame.
    void Resize(QSize size);
    /// The next frame is painted in full.
    void Invalidate() { damage.Add(image.rect()); }
    /// Paints what is still owed to the last frame, without waiting for the next.
    void Settle();

    const QImage& Image() const { return image; }
    int PaintedFrames() const { return paintedFrames; }

private:
    bool Repair();
    void Paint(const QRect& area);

    QImage image;
    platform::DisplayList shown;
    Damage damage;
    RasterCache rasters;
    int paintedFrames = 0;
};

}  // namespace desktop
