#pragma once

#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/Files.h"

namespace exercises {

/// Writes the samples of a recording into the folder as an archive locked under the password, whose one
/// entry is a table named after the time. The table is made in memory and never reaches the disk on its own;
/// the archive is there whole or not at all. Returns the archive's path. Throws `platform::FileError` or
/// `formats::FormatError`.
std::string ExportMentalStates(platform::Files& files, const std::string& folder, platform::DateTime utc,
                               std::string_view text, const std::string& password);

}  // namespace exercises
