#pragma once

#include <string>
#include <string_view>

#include "formats/FormatError.h"

namespace formats {

/// How the app's stores keep a text: as an MS-NRBF string in the only entry of a zip archive, deflated and
/// under WinZip AES-256. Both directions work in memory, on any thread, and throw `FormatError`.
struct TextArchive {
    std::string entryName;
    std::string password;
    /// Of the unpacked entry, in bytes. What could not be read back is not packed either.
    std::size_t sizeLimit = 0;

    std::string Pack(std::string_view text) const;
    /// Entries of other names are ignored.
    std::string Unpack(std::string_view archive) const;
};

}  // namespace formats
