/*
 * Supplies pictures from SVG drawings, which are kept by name and shared, and from pixels, which
 * are wrapped anew at each call.
 */
#include "desktop/QtPictures.h"

#include "desktop/painting/PixelPicture.h"
#include "desktop/painting/SvgPicture.h"
#include "platform/Files.h"

namespace desktop {

std::shared_ptr<const platform::Picture> QtPictures::Load(const std::string& name) {
    // A new name adds a null entry. If the constructor throws, the entry stays null and the next
    // call tries again.
    auto& picture = loaded[name];
    if (!picture) picture = std::make_shared<SvgPicture>(assetsFolder + "/art/" + name + ".svg");
    return picture;
}

std::shared_ptr<const platform::Picture> QtPictures::FromPixels(
    std::shared_ptr<const platform::Pixels> pixels) {
    return std::make_shared<PixelPicture>(std::move(pixels));
}

std::shared_ptr<const platform::Pixels> ReadPixels(const std::string& path) {
    auto pixels = PixelsOf(QImage(QString::fromStdString(path)));
    if (!pixels) throw platform::FileError("Cannot load the picture " + path);
    return pixels;
}

}  // namespace desktop
