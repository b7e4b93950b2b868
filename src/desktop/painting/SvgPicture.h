#pragma once

#include <QImage>
#include <QSvgRenderer>

#include "platform/Pictures.h"

namespace desktop {

/// A parsed SVG file. Canvases keep the pixels that they make of it.
class SvgPicture final : public platform::Picture {
public:
    /// Throws `platform::FileError` when the file is missing or is no SVG.
    explicit SvgPicture(const std::string& path);

    platform::Vec2 Size() const override;
    const QString& Path() const { return path; }
    QImage Rasterise(QSize size) const;

private:
    QString path;
    mutable QSvgRenderer renderer;
};

}  // namespace desktop
