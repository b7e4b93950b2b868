#include "formats/TimeText.h"

#include <cstdint>
#include <utility>

#include <fmt/core.h>

#include "formats/Text.h"

namespace formats {

std::string FormatDateTime(platform::DateTime time, std::string_view pattern) {
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    const std::pair<std::string_view, std::int64_t> fields[] = {
        {"yyyy", static_cast<int>(date.year())},   {"MM", static_cast<unsigned>(date.month())},
        {"dd", static_cast<unsigned>(date.day())}, {"HH", clock.hours().count()},
        {"mm", clock.minutes().count()},           {"ss", clock.seconds().count()},
    };

    std::string text(pattern);
    for (const auto& [field, value] : fields)
        text = ReplaceAll(text, field, fmt::format("{:0{}}", value, field.size()));
    return text;
}

}  // namespace formats
