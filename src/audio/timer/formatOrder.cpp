/*
 * Writes a clock time as text. A piece first does its sum on the time, then cuts off the fraction
 * if asked, and last fills the digit places of its pattern with the result. Plain numbers take the
 * same path with a fixed pattern.
 */
#include "audio/timer/formatOrder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Log.h"

namespace audio {
namespace {

std::optional<float> Calculate(float time, char operation, float number) {
    switch (operation) {
        case '%': return std::fmod(time, number);
        case '*': return time * number;
        case '+': return time + number;
        case '-': return time - number;
        case '/': return time / number;
        default: return std::nullopt;
    }
}

/// `places` holds nothing but digit places and a decimal point.
std::string FillPlaces(double value, std::string_view places) {
    // With 3.5 in "00.0#", there are 2 decimals and a width of 4. The scaled number 350 is padded
    // to "0350" and split into "03" and "50"; the last zero falls on a "#" and goes, which leaves
    // "03.5".
    const std::size_t point = std::min(places.find('.'), places.size());
    const std::string_view fractionPlaces = places.substr(std::min(point + 1, places.size()));
    const std::size_t decimals = fractionPlaces.size();
    const std::size_t width = std::ranges::count(places.substr(0, point), '0') + decimals;

    const double scaled = std::round(std::abs(value) * std::pow(10, decimals));
    std::string digits = scaled == 0 ? "" : fmt::format("{:.0f}", scaled);
    // The width includes the decimals, so the splits below never reach before the start of the
    // digits.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');

    std::string fraction = digits.substr(digits.size() - decimals);
    while (fraction.ends_with('0') && fractionPlaces[fraction.size() - 1] == '#') fraction.pop_back();
    // A number that rounds to zero loses its sign: -0.04 in "0.0" gives "0.0".
    return fmt::format("{}{}{}{}", value < 0 && scaled != 0 ? "-" : "",
                       digits.substr(0, digits.size() - decimals), fraction.empty() ? "" : ".", fraction);
}

std::string FormatNumber(float value, std::string_view pattern) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    const std::size_t first = pattern.find_first_of("0#");
    // A pattern without digit places is plain text, and is returned as it stands.
    if (first == std::string_view::npos) return pattern.empty() ? PlainDecimal(value) : std::string(pattern);
    const std::size_t end = std::min(pattern.find_first_not_of("0#.", first), pattern.size());
    return fmt::format("{}{}{}", pattern.substr(0, first),
                       FillPlaces(value, pattern.substr(first, end - first)), pattern.substr(end));
}

}  // namespace

std::string formatOrder::performFormat(float time) const {
    const std::optional<float> value = Calculate(time, operationToPerform, numberToPerform);
    if (!value) {
        platform::LogWarning("NO VALID OPERATOR! Your operator is {}", operationToPerform);
        return PlainDecimal(time);
    }
    // Cutting comes before the rounding to the pattern: 59.9 in "00" gives "59" with it, and "60"
    // without.
    return FormatNumber(toFloor ? std::trunc(*value) : *value, formatToTake);
}

std::string PlainDecimal(float time) {
    return FormatNumber(time, "0.####");
}

}  // namespace audio
