#pragma once

#include <QImage>

#include "platform/Pictures.h"

namespace desktop {

/// Pixels that are drawn straight from where they lie. Such a picture is seldom shown for long, so canvases
/// keep nothing of it.
class PixelPicture final : public platform::Picture {
public:
    explicit PixelPicture(std::shared_ptr<const platform::Pixels> pixels) : pixels(std::move(pixels)) {}

    platform::Vec2 Size() const override { return {pixels->width, pixels->height}; }
    /// No copy: it must not outlive the picture.
    QImage View() const {
        return {reinterpret_cast<const uchar*>(pixels->colors.data()), pixels->width, pixels->height,
                QImage::Format_RGB32};
    }

private:
    std::shared_ptr<const platform::Pixels> pixels;
};

/// None for a null image.
inline std::shared_ptr<const platform::Pixels> PixelsOf(QImage image) {
    if (image.isNull()) return nullptr;
    image.convertTo(QImage::Format_RGB32);
    auto pixels = std::make_shared<platform::Pixels>(image.width(), image.height());
    pixels->colors.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        pixels->colors.insert(pixels->colors.end(), row, row + image.width());
    }
    return pixels;
}

}  // namespace desktop
