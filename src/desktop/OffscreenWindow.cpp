/*
 * Puts a window's interface over an `ImageCanvas` in memory, with no native window behind it. Size
 * and pixels are read from the canvas image itself.
 */
#include "desktop/OffscreenWindow.h"

#include <QtMath>

#include "desktop/painting/Conversions.h"
#include "desktop/painting/ImageCanvas.h"
#include "desktop/painting/Thumbnail.h"
#include "platform/Files.h"

namespace desktop {

OffscreenWindow::OffscreenWindow(platform::Vec2 size) : canvas(std::make_unique<ImageCanvas>()) {
    Resize(size);
}

// Defined here because the header only declares `ImageCanvas`, and `unique_ptr` needs the full
// type to delete it.
OffscreenWindow::~OffscreenWindow() = default;

platform::Vec2 OffscreenWindow::Size() const {
    return FromQt(QSizeF(canvas->Image().size()));
}

platform::Pixels OffscreenWindow::Thumbnail(const platform::DisplayList& frame, int width) const {
    return PaintThumbnail(frame, Size(), width);
}

void OffscreenWindow::Resize(platform::Vec2 size) {
    // Rounds to whole pixels, so a width of 100.6 becomes 101.
    canvas->Resize(QSizeF(size.x, size.y).toSize());
}

platform::Canvas& OffscreenWindow::Surface() {
    return *canvas;
}

void OffscreenWindow::Invalidate() {
    canvas->Invalidate();
}

void OffscreenWindow::SavePng(const std::string& path) {
    // For PNG, Qt's quality changes only the effort of compression and never the pixels. Higher is
    // faster and larger.
    constexpr int LIGHT_COMPRESSION = 80;
    canvas->Settle();
    if (!canvas->Image().save(QString::fromStdString(path), "PNG", LIGHT_COMPRESSION)) {
        throw platform::FileError("Cannot write " + path);
    }
}

platform::Color OffscreenWindow::PixelAt(platform::Vec2 position) const {
    // Floor and not a cast: -0.5 must become -1, which is outside, where a cast would give 0.
    const QPoint pixel(qFloor(position.x), qFloor(position.y));
    const QImage& image = canvas->Image();
    return image.valid(pixel) ? platform::Color::Hex(image.pixel(pixel)) : platform::TRANSPARENT;
}

int OffscreenWindow::PaintedFrames() const {
    return canvas->PaintedFrames();
}

}  // namespace desktop
