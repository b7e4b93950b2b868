#pragma once

#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace formats {

/// Fills in yyyy, MM, dd, HH, mm and ss, padded with zeros. Every other character stands for itself.
std::string FormatDateTime(platform::DateTime time, std::string_view pattern);

}  // namespace formats
