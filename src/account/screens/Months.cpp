#include "account/screens/Months.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace account {

std::string BirthText(std::string_view englishMonth, std::string_view year) {
    const auto month = std::ranges::find(ENGLISH_MONTHS, englishMonth);
    if (month == ENGLISH_MONTHS.end()) throw std::invalid_argument(fmt::format("No month: {}", englishMonth));
    return fmt::format("{:02}{}", month - ENGLISH_MONTHS.begin() + 1, year);
}

}  // namespace account
