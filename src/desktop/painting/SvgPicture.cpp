/*
 * Parses an SVG file once and draws it afresh at whatever pixel size is asked for.
 */
#include "desktop/painting/SvgPicture.h"

#include <QPainter>

#include "desktop/painting/Conversions.h"
#include "platform/Files.h"

namespace desktop {

SvgPicture::SvgPicture(const std::string& path) : path(QString::fromStdString(path)) {
    if (!renderer.load(this->path)) throw platform::FileError("Cannot load the picture " + path);
}

platform::Vec2 SvgPicture::Size() const {
    return FromQt(QSizeF(renderer.defaultSize()));
}

// The drawing is stretched to fill `size`, so the caller must keep the proportions.
QImage SvgPicture::Rasterise(QSize size) const {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` starts with undefined pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, image.rect());
    return image;
}

}  // namespace desktop
