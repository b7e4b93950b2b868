#pragma once

#include <map>
#include <memory>
#include <string>

#include "desktop/DiskFiles.h"
#include "platform/Sound.h"

/// The project's own assets, and the bundle that the build has made of them.
namespace shipped {

inline const desktop::DiskFiles project{PROJECT_FOLDER, PROJECT_FOLDER};

using Clips = std::map<std::string, std::shared_ptr<const platform::AudioClip>, std::less<>>;

/// By track name.
const Clips& Bundle();

}  // namespace shipped
