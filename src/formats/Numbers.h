#pragma once

#include <optional>
#include <string_view>

/// Decimal numbers, read the same in every locale. A sign and surrounding white space are allowed; any other
/// character, or a value out of the type's range, gives no number.
namespace formats {

std::optional<int> ParseInt(std::string_view text);
/// With a decimal point and an optional exponent. The result is always finite.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace formats
