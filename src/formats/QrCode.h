#pragma once

#include <optional>
#include <string>

#include "platform/Pixels.h"

namespace formats {

/// The text of a QR code somewhere in the picture, however it is turned or mirrored.
std::optional<std::string> ReadQrCode(const platform::Pixels& picture);

}  // namespace formats
