#include "desktop/painting/ShapePainter.h"

#include <QPainterPath>
#include <cmath>
#include <span>

#include "desktop/painting/Conversions.h"
#include "desktop/painting/Gradients.h"
#include "desktop/painting/PixelPicture.h"
#include "desktop/painting/ShapedText.h"
#include "desktop/painting/SvgPicture.h"
#include "desktop/video/VideoPicture.h"

namespace desktop {
namespace {

constexpr QSize LARGEST_RASTER{RasterCache::LONGEST_SIDE, RasterCache::LONGEST_SIDE};

/// With smoothing on, Qt passes over its fast blending even for an image that needs no scaling.
void AlignWithPixels(QPainter& painter) {
    // Coordinates are device pixels from here on. The `transform` member keeps the command's own,
    // so positions can still be mapped through it.
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// Each side is limited by itself: 0.3 by 5000 becomes 1 by 4096. The proportions may change, so a
// raster cut down this way has to be stretched over its shape.
QSize WholePixels(QSizeF size) {
    return size.boundedTo(LARGEST_RASTER).toSize().expandedTo({1, 1});
}

/// The next size up in steps of the square root of two, so that an animation needs only a few rasters.
QSize DraftSize(QSizeF size) {
    // A side of 300 has a log2 of about 8.23, which goes up to 8.5 and gives 362 pixels. Sides
    // just above 256 get the same raster.
    const auto stepUp = [](qreal side) { return std::exp2(std::ceil(2 * std::log2(side)) / 2); };
    return WholePixels({stepUp(size.width()), stepUp(size.height())});
}

bool FitsARaster(QSizeF size) {
    return std::max(size.width(), size.height()) <= RasterCache::LONGEST_SIDE;
}

// Needs 32 bits a pixel. Writing through `bits` detaches the image, so the caller's pixels, which
// may be cached or borrowed, stay as they were. The tint's alpha is left out, because `Draw` has
// put it into the painter's opacity.
QImage Tinted(QImage image, QRgb tint) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
    }
    return image;
}

// The plain raster is cached under the path and each tinted one under path and colour, so another
// tint multiplies pixels instead of rasterising the drawing again.
QImage RasterOf(const SvgPicture& picture, QSize size, QColor tint, RasterCache& rasters) {
    const QImage plain = rasters.Get(picture.Path(), size, [&] { return picture.Rasterise(size); });
    if (tint == Qt::white) return plain;
    return rasters.Get(picture.Path() + tint.name(), size, [&] { return Tinted(plain, tint.rgb()); });
}

// The gradient must have a `fadeTo`. Whatever changes the look of a tile belongs in the name,
// except its size, which the cache keys separately.
QString NameOf(const platform::Fill& gradient) {
    return ToQt(gradient.color).name(QColor::HexArgb) + ToQt(*gradient.fadeTo).name(QColor::HexArgb) +
           QString::number(static_cast<int>(gradient.direction));
}

// Takes the radius and border in pixels, not the box's own, because the raster is made after
// scaling.
QString NameOf(const platform::BoxShape& box, qreal radius, qreal borderWidth) {
    const QString fill = box.fill.fadeTo ? NameOf(box.fill) : ToQt(box.fill.color).name(QColor::HexArgb);
    return fill + ToQt(box.border).name(QColor::HexArgb) + QString(" %1 %2").arg(radius).arg(borderWidth);
}

QBrush BrushOf(const platform::Fill& fill) {
    return fill.fadeTo ? GradientBrush(fill) : ToQt(fill.color);
}

// A radius of 50 on a 60 by 20 box is cut to 10. One of zero or less gives square corners, and an
// empty rectangle gives an empty path.
QPainterPath Outline(const QRectF& rect, qreal radius) {
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    QPainterPath path;
    if (!rect.isEmpty()) path.addRoundedRect(rect, radius, radius);
    return path;
}

// The tile is laid in a single row, so it must be as high as the rectangle. A width of 100 takes a
// tile of 64 whole and then 36 columns of it.
void RepeatAcross(QPainter& painter, const QRect& rect, const QImage& tile) {
    for (int x = 0; x < rect.width(); x += tile.width())
        painter.drawImage(rect.x() + x, rect.y(), tile, 0, 0, std::min(tile.width(), rect.width() - x));
}

/// A plain rectangle that shows what lies behind it.
bool IsVeil(const platform::BoxShape& box, qreal opacity) {
    return !box.fill.fadeTo && box.radius + box.borderWidth <= 0 && box.fill.color.a * opacity < 1;
}

/// Qt blends an image several times as fast as it does a colour.
void BlendVeil(QPainter& painter, QRect rect, QColor color) {
    // The rectangle must already be in device pixels. Strips do not overlap, since a row blended
    // twice would come out too strong: a height of 40 takes 16, 16 and 8 rows.
    constexpr int STRIP_HEIGHT = 16;
    rect &= painter.window();
    if (rect.isEmpty()) return;
    QImage strip(rect.width(), STRIP_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    color.setAlphaF(static_cast<float>(color.alphaF() * painter.opacity()));
    strip.fill(color);
    // The opacity is now part of the strip's colour and would otherwise count twice.
    painter.setOpacity(1);
    for (int y = 0; y < rect.height(); y += STRIP_HEIGHT)
        painter.drawImage(rect.x(), rect.y() + y, strip, 0, 0, -1, std::min(STRIP_HEIGHT, rect.height() - y));
}

/// A pill whose ends are round is no circle: only a box that is as wide as it is high.
bool IsCircle(const platform::BoxShape& box) {
    // A 100 by 40 box with a radius of 50 passes the first test, and the second turns it down.
    const float side = std::max(box.rect.width, box.rect.height);
    return 2 * box.radius >= 0.99f * side && std::min(box.rect.width, box.rect.height) >= 0.99f * side;
}

/// Neither turned nor mirrored: a picture drawn under it can be laid on whole pixels.
bool IsUpright(const QTransform& transform) {
    // A half turn or a mirroring also counts as mere scaling, but with negative factors, so the
    // signs are checked too.
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

}  // namespace

// An empty result means that nothing is known to be opaque. The size and corner must be worked out
// just as `Draw` does, or the canvas would leave out commands that still show beside the picture.
QRect OpaquePixels(const platform::DrawCommand& command, const RasterCache& rasters) {
    const auto* shape = std::get_if<platform::PictureShape>(&command.shape);
    const auto* picture = shape ? dynamic_cast<const SvgPicture*>(shape->picture.get()) : nullptr;
    const QTransform transform = ToQt(command.transform);
    if (!picture || shape->hiddenWhere || shape->tint.a < 1 || !IsUpright(transform)) return {};
    // Where and how large `Draw` lays its raster.
    const QSizeF size(shape->rect.width * transform.m11(), shape->rect.height * transform.m22());
    const QSize pixels = WholePixels(size);
    // The untinted raster answers for tinted ones as well, because tinting leaves alpha alone.
    if (!FitsARaster(size) || !rasters.IsOpaqueAtRest(picture->Path(), size, pixels)) return {};
    return {transform.map(ToQt(shape->rect.Min())).toPoint(), pixels};
}

// Rounds both edges instead of the size, so that neighbours stay joined: one that ends at 10.6 and
// one that starts there both meet at 11. A part from 0.6 to 1.4 comes out empty.
QRect SnapToPixels(const QRectF& rect) {
    const QPoint topLeft = rect.topLeft().toPoint();
    const QPoint extent = rect.bottomRight().toPoint() - topLeft;
    return {topLeft, QSize(extent.x(), extent.y())};
}

ShapePainter::Quality ShapePainter::Paint(const platform::DrawCommand& command, const Veil& veil) {
    quality = Quality::Final;
    // Read only while this call runs, so the caller's veil need not live longer.
    videoVeil = &veil;
    transform = ToQt(command.transform);
    painter.setTransform(transform);
    painter.setOpacity(command.opacity);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    std::visit([this](const auto& shape) { Draw(shape); }, command.shape);
    // The overloads leave the painter in different states, and this gives the next command a
    // common start.
    AlignWithPixels(painter);
    painter.setOpacity(1);
    return quality;
}

void ShapePainter::Draw(const platform::BoxShape& box) {
    const qreal scale = transform.m11();
    // One scale serves for the radius and border, so corners or borders under unequal scales are
    // left to the painter. A box with neither may be stretched freely.
    const bool isStretched =
        box.radius + box.borderWidth > 0 && std::abs(transform.m22() / scale - 1) > 0.001;
    if (!IsUpright() || isStretched)
        return DrawBox(box, BrushOf(box.fill), ToQt(box.rect), box.radius, box.borderWidth);

    QRectF rect = transform.mapRect(ToQt(box.rect));
    // A circle has no straight edge to keep sharp, and it would tremble as it grew.
    if (!IsCircle(box)) {
        const QRect snapped = SnapToPixels(rect);
        // A line from 10.2 to 10.4 would snap to no height at all, so at least one pixel is kept.
        rect = QRect(snapped.topLeft(), snapped.size().expandedTo({1, 1}));
    }
    // A border of 1 at a scale of 0.3 still gets a whole pixel instead of vanishing.
    const qreal borderWidth = box.borderWidth > 0 ? std::max(std::round(box.borderWidth * scale), 1.0) : 0;
    AlignWithPixels(painter);
    if (IsVeil(box, painter.opacity())) return BlendVeil(painter, rect.toRect(), ToQt(box.fill.color));

    // This may set `quality` to draft, so it has to come before the test of it below.
    const QBrush brush = UprightBrush(box, rect.toAlignedRect());
    const qreal radius = box.radius * scale;
    const bool isPlain = radius + borderWidth <= 0;
    if (isPlain && brush.style() == Qt::TexturePattern && brush.textureImage().height() == rect.height())
        return RepeatAcross(painter, rect.toRect(), brush.textureImage());

    const QString name = NameOf(box, radius, borderWidth);
    // The name does not tell a draft brush from a final one, so a raster made now would go on
    // showing the draft. `IsScaling` comes last and notes the size only for boxes that could be
    // cached.
    if (isPlain || IsCircle(box) || quality == Quality::Draft || !FitsARaster(rect.size()) ||
        rasters.IsScaling(name, rect.size()))
        return DrawBox(box, brush, rect, radius, borderWidth);

    // Copying pixels costs a fraction of filling a path, which Qt also spreads over threads.
    const QRect pixels = rect.toRect();
    painter.drawImage(pixels.topLeft(), rasters.Get(name, pixels.size(), [&] {
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter onImage(&image);
        onImage.setRenderHint(QPainter::Antialiasing);
        // Moves the box's corner to the raster's origin. The brush is anchored to the same corner,
        // so the raster suits any position and the name needs none.
        onImage.translate(-pixels.topLeft());
        ShapePainter(onImage, rasters).DrawBox(box, brush, rect, radius, borderWidth);
        return image;
    }));
}

void ShapePainter::DrawBox(const platform::BoxShape& box, const QBrush& brush, const QRectF& rect,
                           qreal radius, qreal borderWidth) {
    QPainterPath outline = Outline(rect, radius);
    // A gradient is filled even when its first colour is clear, since the other end may not be.
    if (box.fill.color.a > 0 || box.fill.fadeTo) painter.fillPath(outline, brush);
    if (borderWidth <= 0 || box.border.a <= 0) return;
    // The inner outline cuts a hole under the path's odd-even rule, leaving a ring. With a radius
    // of 10 and a border of 2, the inner radius is 8. A border that uses up the box leaves no hole
    // and fills it all.
    outline.addPath(Outline(rect - QMarginsF(1, 1, 1, 1) * borderWidth, radius - borderWidth));
    painter.fillPath(outline, ToQt(box.border));
}

QBrush ShapePainter::UprightBrush(const platform::BoxShape& box, const QRect& pixels) {
    const platform::Fill& fill = box.fill;
    const QSize tileSize = GradientTileSize(fill, pixels.size());
    if (!fill.fadeTo || !FitsARaster(tileSize)) return BrushOf(fill);

    const QString name = NameOf(fill);
    // Judged by the size before snapping, because whole pixels would turn a smooth change into
    // jumps.
    if (rasters.IsScaling(name, SizeInPixels(box.rect))) {
        quality = Quality::Draft;
        return GradientBrush(fill);
    }
    QBrush brush(rasters.Get(name, tileSize, [&] { return GradientTile(fill, tileSize); }));
    // A texture starts at the painter's origin unless moved, so this ties it to the box's corner.
    brush.setTransform(QTransform::fromTranslate(pixels.x(), pixels.y()));
    return brush;
}

void ShapePainter::Draw(const platform::PictureShape& shape) {
    // From here on the tint's alpha lives in the opacity, which is why tints are passed on with an
    // alpha of 1.
    painter.setOpacity(painter.opacity() * shape.tint.a);
    if (const auto* pixels = dynamic_cast<const PixelPicture*>(shape.picture.get()))
        return DrawPixels(shape, pixels->View());
    if (const auto* video = dynamic_cast<const VideoPicture*>(shape.picture.get()))
        return DrawVideo(shape, *video);

    // A picture of any other kind makes this cast throw.
    const auto& picture = dynamic_cast<const SvgPicture&>(*shape.picture);
    const QSizeF size = SizeInPixels(shape.rect);
    // This also notes the size under the path, which `OpaquePixels` relies on in the next frame.
    const bool isScaling = rasters.IsScaling(picture.Path(), size);
    const QColor tint = ToQt(shape.tint.WithAlpha(1));
    QImage raster = RasterOf(picture, isScaling ? DraftSize(size) : WholePixels(size), tint, rasters);
    if (shape.hiddenWhere) raster = rasters.Masked(picture.Path() + tint.name(), raster, *shape.hiddenWhere);
    if (isScaling) quality = Quality::Draft;

    // The raster may differ in size from the shape here, so the painter fits it to the rectangle
    // under the command's transform.
    if (isScaling || !IsUpright() || !FitsARaster(size)) return painter.drawImage(ToQt(shape.rect), raster);
    AlignWithPixels(painter);
    painter.drawImage(transform.map(ToQt(shape.rect.Min())).toPoint(), raster);
}

void ShapePainter::DrawPixels(const platform::PictureShape& shape, const QImage& pixels) {
    const QColor tint = ToQt(shape.tint.WithAlpha(1));
    QImage shown = tint == Qt::white ? pixels : Tinted(pixels, tint.rgb());
    if (shape.hiddenWhere) {
        // The mask lowers alpha, which an RGB32 image does not have.
        shown.convertTo(QImage::Format_ARGB32_Premultiplied);
        HideWhereCovered(shown, *shape.hiddenWhere, shown.rect(), shown);
    }
    painter.drawImage(ToQt(shape.rect), shown);
}

void ShapePainter::DrawVideo(const platform::PictureShape& shape, const VideoPicture& video) {
    const QSizeF size = SizeInPixels(shape.rect);
    if (!IsUpright() || !FitsARaster(size)) return DrawPixels(shape, video.Whole(*videoVeil));

    const QColor tint = ToQt(shape.tint.WithAlpha(1));
    const QRect target = SnapToPixels(transform.mapRect(ToQt(shape.rect)));
    AlignWithPixels(painter);
    // The painter reports its clip in its current coordinates, so the transform has to be reset
    // first for this to be in pixels.
    const QRegion clip = painter.hasClipping() ? painter.clipRegion() : QRegion(target);
    // Only this much of the video is asked for, counted from the target's corner: a target at
    // (100, 50) needed from (120, 50) gives a part that starts at (20, 0).
    const QRect needed = clip.boundingRect() & target;
    auto* canvas = dynamic_cast<QImage*>(painter.device());
    // Direct writing bypasses the painter's clip, opacity and blending, so it is used only where
    // the pixels can go in unchanged and the clip is a single rectangle.
    const bool isDirect = canvas && canvas->depth() == 32 && !canvas->hasAlphaChannel() &&
                          tint == Qt::white && painter.opacity() >= 1 && clip.rectCount() == 1;
    // The painter has no buffer of its own, so its image takes the pixels without a copy in between.
    const QRect part = needed.translated(-target.topLeft());
    if (isDirect) return video.Render(target.size(), part, *canvas, target.topLeft(), *videoVeil);

    const auto draw = [&](QPoint corner, const QImage& strip) {
        painter.drawImage(target.topLeft() + corner, tint == Qt::white ? strip : Tinted(strip, tint.rgb()));
    };
    video.Render(target.size(), part, draw, *videoVeil);
}

void ShapePainter::Draw(const platform::TextShape& text) {
    painter.translate(ToQt(text.topLeft));
    const auto& shaped = dynamic_cast<const ShapedText&>(*text.layout);
    const auto paint = [&](QPainter& onto) { shaped.Paint(onto, text.color); };
    // Only upright text for which this holds gets a raster of its own. The rest is painted
    // directly.
    if (!shaped.IsTooLargeToCache(painter.transform()) || !IsUpright()) return paint(painter);

    const QString name = QString("text %1 ").arg(shaped.Serial()) + ToQt(text.color).name(QColor::HexArgb);
    DrawCached(name, ToQt(shaped.InkBounds()), paint);
}

void ShapePainter::Draw(const platform::LineShape& line) {
    QPolygonF points;
    for (const platform::Vec2& point : line.points) points.append(ToQt(point));
    const auto paint = [&](QPainter& onto) {
        onto.setPen(QPen(ToQt(line.color), line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A polyline of one point draws nothing, while a point with a round cap leaves a dot.
        if (points.size() == 1) return onto.drawPoint(points.front());
        onto.drawPolyline(points);
    };
    // Qt strokes a line of a graph in about a millisecond.
    if (!IsUpright() || points.isEmpty()) return paint(painter);

    // The coordinates enter the name as a hash of their bytes, so a line that keeps its points,
    // width and colour finds its raster again.
    const QByteArray shape(reinterpret_cast<const char*>(points.constData()),
                           points.size() * sizeof(QPointF));
    const QString name = QString("line %1 %2 ").arg(qHash(shape)).arg(points.size()) +
                         QString::number(line.width) + ToQt(line.color).name(QColor::HexArgb);
    // Half the pen lies outside the points, and one more unit leaves room for smoothed edges: a
    // width of 3 reaches 2.5.
    const qreal reach = line.width / 2 + 1;
    DrawCached(name, points.boundingRect().adjusted(-reach, -reach, reach, reach), paint);
}

// Draws through a raster that depends on the scale and the fraction of a pixel, but not on the
// whole position, so moving by whole pixels reuses it. The transform must be upright, since the
// key holds no turning terms.
void ShapePainter::DrawCached(const QString& name, const QRectF& bounds,
                              const std::function<void(QPainter&)>& paint) {
    const QTransform placed = painter.transform();
    const QPointF corner = placed.map(QPointF());
    const QPointF whole(std::floor(corner.x()), std::floor(corner.y()));
    // A sixty-fourth of a pixel is too little to see, and a shape at rest keeps its raster.
    const QPointF fraction =
        QPointF(std::round((corner.x() - whole.x()) * 64), std::round((corner.y() - whole.y()) * 64)) / 64;
    const QTransform local(placed.m11(), placed.m12(), placed.m21(), placed.m22(), fraction.x(),
                           fraction.y());
    // Relative to the whole corner, so it may start below zero; the corner is added back when the
    // raster is drawn.
    const QRect pixels = local.mapRect(bounds).toAlignedRect();
    if (pixels.isEmpty() || !FitsARaster(pixels.size())) return paint(painter);

    const QString key =
        name +
        QString(" %1 %2 %3 %4").arg(placed.m11()).arg(placed.m22()).arg(fraction.x()).arg(fraction.y());
    const QImage raster = rasters.Get(key, pixels.size(), [&] {
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter onImage(&image);
        onImage.setRenderHints(painter.renderHints());
        // The transform applies first and the shift second, which brings the top left of `pixels`
        // to the raster's origin.
        onImage.setTransform(local * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        paint(onImage);
        return image;
    });
    AlignWithPixels(painter);
    painter.drawImage(whole.toPoint() + pixels.topLeft(), raster);
}

bool ShapePainter::IsUpright() const {
    return desktop::IsUpright(transform);
}

// Measures the length of each transformed axis, so turning does not change the size: at a scale of
// 2, a 100 by 50 rectangle is 200 by 100 at any angle.
QSizeF ShapePainter::SizeInPixels(const platform::Rect& rect) const {
    return {rect.width * std::hypot(transform.m11(), transform.m12()),
            rect.height * std::hypot(transform.m21(), transform.m22())};
}

}  // namespace desktop
