#pragma once

#include <map>

#include "platform/Pictures.h"

namespace desktop {

/// The drawings in `<assetsFolder>/art/`, each read when it is first asked for. Needs a `QtSession`.
class QtPictures final : public platform::Pictures {
public:
    explicit QtPictures(std::string assetsFolder) : assetsFolder(std::move(assetsFolder)) {}

    std::shared_ptr<const platform::Picture> Load(const std::string& name) override;
    std::shared_ptr<const platform::Picture> FromPixels(
        std::shared_ptr<const platform::Pixels> pixels) override;

private:
    std::string assetsFolder;
    std::map<std::string, std::shared_ptr<const platform::Picture>> loaded;
};

/// Reads a PNG or JPEG file. Throws `platform::FileError`.
std::shared_ptr<const platform::Pixels> ReadPixels(const std::string& path);

}  // namespace desktop
