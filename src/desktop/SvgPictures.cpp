/*
 * Loads SVG drawings by name and keeps each one, so later requests share the same picture.
 */
#include "desktop/SvgPictures.h"

#include "desktop/painting/SvgPicture.h"

namespace desktop {

std::shared_ptr<const platform::Picture> SvgPictures::Load(const std::string& name) {
    auto& picture = loaded[name];
    if (!picture) picture = std::make_shared<SvgPicture>(assetsFolder + "/art/" + name + ".svg");
    return picture;
}

}  // namespace desktop
