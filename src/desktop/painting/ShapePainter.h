#pragma once

#include <QPainter>
#include <functional>

#include "desktop/painting/RasterCache.h"
#include "desktop/video/VideoPicture.h"
#include "platform/Canvas.h"

namespace desktop {

/// The nearest rectangle of whole pixels.
QRect SnapToPixels(const QRectF& rect);

/// The pixels that the command covers with a picture without alpha, upright and at rest; none when it paints
/// anything else.
QRect OpaquePixels(const platform::DrawCommand& command, const RasterCache& rasters);

/// Paints one command, leaving its clip to the caller. Upright boxes and pictures are snapped to whole
/// pixels.
class ShapePainter {
public:
    /// A draft is a quick likeness of something that is being scaled. It should be painted again.
    enum class Quality { Final, Draft };

    ShapePainter(QPainter& painter, RasterCache& rasters) : painter(painter), rasters(rasters) {}

    /// A veil lies over a video, which mixes it in.
    Quality Paint(const platform::DrawCommand& command, const Veil& veil = {});

private:
    void Draw(const platform::BoxShape& box);
    void Draw(const platform::PictureShape& shape);
    void Draw(const platform::TextShape& text);
    void Draw(const platform::LineShape& line);

    void DrawBox(const platform::BoxShape& box, const QBrush& brush, const QRectF& rect, qreal radius,
                 qreal borderWidth);
    void DrawPixels(const platform::PictureShape& shape, const QImage& pixels);
    void DrawVideo(const platform::PictureShape& shape, const VideoPicture& video);
    QBrush UprightBrush(const platform::BoxShape& box, const QRect& pixels);
    /// Draws from the cached raster of what `paint` paints inside `bounds`, which are in the painter's
    /// coordinates. The painter's transform is upright.
    void DrawCached(const QString& name, const QRectF& bounds, const std::function<void(QPainter&)>& paint);
    bool IsUpright() const;
    QSizeF SizeInPixels(const platform::Rect& rect) const;

    QPainter& painter;
    RasterCache& rasters;
    QTransform transform;
    Quality quality = Quality::Final;
    const Veil* videoVeil = nullptr;
};

}  // namespace desktop
