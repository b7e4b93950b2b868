#include "formats/Numbers.h"

#include <charconv>
#include <cmath>

#include "formats/Text.h"

namespace formats {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // from_chars knows only the minus sign.
    if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) ++begin;

    Number value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace formats
