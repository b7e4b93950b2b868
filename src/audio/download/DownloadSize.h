#pragma once

#include <cstdint>
#include <string>

#include "audio/Prelude.h"

/// Finding out how large a download is, and saying so.
namespace audio {

/// In bytes, by a HEAD request: 0 when the answer does not say, and -1 when there is no usable answer.
TaskOf<std::int64_t> GetFileSize(std::string url);

/// Such as "1,234.50".
std::string MegabytesText(float megabytes);
/// Puts the size in place of "@". When it is unknown, drops the brackets that would hold it.
std::string WithSize(std::string question, float megabytes);

}  // namespace audio
