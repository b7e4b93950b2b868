#include "account/screens/Months.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "formats/Text.h"

namespace account {
namespace {

constexpr std::string_view MONTH = "<month>";
constexpr std::string_view YEAR = "<year>";
constexpr std::string_view ENGLISH_ORDER = "<month> <year>";

std::string_view Usable(std::string_view pattern) {
    const bool hasBoth =
        pattern.find(MONTH) != std::string_view::npos && pattern.find(YEAR) != std::string_view::npos;
    return hasBoth ? pattern : ENGLISH_ORDER;
}

}  // namespace

std::string BirthText(std::string_view englishMonth, std::string_view year) {
    const auto month = std::ranges::find(ENGLISH_MONTHS, englishMonth);
    if (month == ENGLISH_MONTHS.end()) throw std::invalid_argument(fmt::format("No month: {}", englishMonth));
    return fmt::format("{:02}{}", month - ENGLISH_MONTHS.begin() + 1, year);
}

std::string MonthAndYear(std::string_view pattern, std::string_view month, std::string_view year) {
    // The year has four characters, too few to be taken for a placeholder.
    return formats::ReplaceAll(formats::ReplaceAll(Usable(pattern), YEAR, year), MONTH, month);
}

bool YearComesFirst(std::string_view pattern) {
    const std::string_view usable = Usable(pattern);
    return usable.find(YEAR) < usable.find(MONTH);
}

}  // namespace account
