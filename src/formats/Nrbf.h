#pragma once

#include <string>
#include <string_view>

#include "formats/FormatError.h"

namespace formats {

/// An MS-NRBF message whose root is one string. Throws `FormatError` unless the text is UTF-8, so that
/// nothing is written that could not be read back.
std::string WriteNrbfString(std::string_view text);

/// The root string of an MS-NRBF message; bytes after its end record are ignored. Throws `FormatError` for
/// any other input, and never allocates more than the input's size.
std::string ReadNrbfString(std::string_view bytes);

}  // namespace formats
