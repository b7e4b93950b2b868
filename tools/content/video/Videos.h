#pragma once

#include <cstddef>
#include <string>

#include "platform/Files.h"

namespace content::video {

/// Brings the clips in `<buildFolder>/content/videos/` up to date, and tells how many it had to make. A
/// failure throws, and leaves the last version of that clip in place.
std::size_t BuildVideos(platform::Files& project, const std::string& buildFolder);

}  // namespace content::video
