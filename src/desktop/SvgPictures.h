#pragma once

#include <map>

#include "platform/Pictures.h"

namespace desktop {

/// The drawings in `<assetsFolder>/art/`, each read when it is first asked for. Needs a `QtSession`.
class SvgPictures final : public platform::Pictures {
public:
    explicit SvgPictures(std::string assetsFolder) : assetsFolder(std::move(assetsFolder)) {}

    std::shared_ptr<const platform::Picture> Load(const std::string& name) override;

private:
    std::string assetsFolder;
    std::map<std::string, std::shared_ptr<const platform::Picture>> loaded;
};

}  // namespace desktop
