#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace formats {

/// The parser behind `Json.h` and `JsonValue.h`, for this layer only. Throws `FormatError` for a text that is
/// broken, or absurdly deep or dense.
nlohmann::json ParseJsonTree(std::string_view text);

}  // namespace formats
