/*
 * Rounds a clip's corners by saving and restoring pixels. The constructor sets a rectangular clip
 * and copies the corners from the target, with the inside of the arcs erased; the destructor draws
 * those copies over whatever was painted meanwhile.
 */
#include "desktop/painting/ClipScope.h"

#include <QPainterPath>
#include <QtMath>

#include "desktop/painting/Conversions.h"
#include "desktop/painting/ShapePainter.h"

namespace desktop {
namespace {

// Takes away the middle columns, then the middle rows: a rectangle of 100 by 80 with a side of 10
// leaves four squares of 10 by 10.
QRegion CornersOf(const QRect& rect, int side) {
    return QRegion(rect) - (rect - QMargins(side, 0, side, 0)) - (rect - QMargins(0, side, 0, side));
}

QImage CopyOutside(const QImage& source, const QRect& part, const QPainterPath& outline) {
    QImage copy = source.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter eraser(&copy);
    eraser.setRenderHint(QPainter::Antialiasing);
    eraser.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    eraser.translate(-part.topLeft());
    eraser.fillPath(outline, Qt::black);
    return copy;
}

}  // namespace

ClipScope::ClipScope(QPainter& painter, const QImage& target, const QRect& area,
                     const std::optional<platform::Clip>& clip)
    : painter(painter) {
    const QRect rect = clip ? SnapToPixels(ToQt(clip->rect)) : area;
    painter.setClipRect(rect & area);
    if (!clip || clip->radius <= 0) return;

    // A radius of 30 in a box of 40 by 20 becomes 10, so that opposite arcs do not overlap.
    const qreal radius = std::min<qreal>(clip->radius, std::min(rect.width(), rect.height()) / 2.0);
    QPainterPath outline;
    outline.addRoundedRect(rect, radius, radius);
    for (const QRect& part : CornersOf(rect, qCeil(radius)) & area) {
        corners.push_back({part.topLeft(), CopyOutside(target, part, outline)});
    }
}

ClipScope::~ClipScope() {
    // The positions are pixels of the target, so the painter's transform must be back to plain
    // pixels by now.
    for (const Corner& corner : corners) painter.drawImage(corner.position, corner.outside);
}

}  // namespace desktop
