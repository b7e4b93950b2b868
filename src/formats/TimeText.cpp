#include "formats/TimeText.h"

#include <cstddef>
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

namespace {

/// Reads exactly `digits` digits at `at`, and moves past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, int digits) {
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    at += digits;
    return value;
}

bool Skip(std::string_view text, std::size_t& at, std::string_view marks) {
    if (at >= text.size() || marks.find(text[at]) == std::string_view::npos) return false;
    ++at;
    return true;
}

std::optional<std::chrono::sys_days> ReadDate(std::string_view text, std::size_t& at) {
    const std::optional<int> year = Digits(text, at, 4);
    if (!year || !Skip(text, at, "-")) return std::nullopt;
    const std::optional<int> month = Digits(text, at, 2);
    if (!month || !Skip(text, at, "-")) return std::nullopt;
    const std::optional<int> day = Digits(text, at, 2);
    if (!day) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                                           std::chrono::day(*day)};
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date);
}

std::optional<std::chrono::milliseconds> ReadClock(std::string_view text, std::size_t& at) {
    using namespace std::chrono;
    const std::optional<int> hour = Digits(text, at, 2);
    if (!hour || *hour > 23 || !Skip(text, at, ":")) return std::nullopt;
    const std::optional<int> minute = Digits(text, at, 2);
    if (!minute || *minute > 59 || !Skip(text, at, ":")) return std::nullopt;
    const std::optional<int> second = Digits(text, at, 2);
    if (!second || *second > 59) return std::nullopt;
    milliseconds clock = hours(*hour) + minutes(*minute) + seconds(*second);
    if (Skip(text, at, ".")) {
        int scale = 100, fraction = 0, digits = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            fraction += (text[at] - '0') * scale;
            scale /= 10;
        }
        if (digits == 0) return std::nullopt;
        clock += milliseconds(fraction);
    }
    return clock;
}

/// What to add to bring the time to UTC, when the text has a zone.
std::optional<std::optional<std::chrono::minutes>> ReadZone(std::string_view text, std::size_t& at) {
    if (at == text.size()) return std::optional<std::chrono::minutes>();
    if (Skip(text, at, "Zz")) return std::chrono::minutes(0);
    const bool ahead = at < text.size() && text[at] == '+';
    if (!Skip(text, at, "+-")) return std::nullopt;
    const std::optional<int> hours = Digits(text, at, 2);
    Skip(text, at, ":");
    const std::optional<int> minutes = Digits(text, at, 2);
    if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    const std::chrono::minutes offset(*hours * 60 + *minutes);
    return ahead ? -offset : offset;
}

}  // namespace

std::optional<ReadTime> ParseDateTime(std::string_view text) {
    std::size_t at = 0;
    const std::optional<std::chrono::sys_days> date = ReadDate(text, at);
    if (!date) return std::nullopt;
    if (at == text.size()) return ReadTime{platform::DateTime(*date), false};
    if (!Skip(text, at, "T ")) return std::nullopt;
    const std::optional<std::chrono::milliseconds> clock = ReadClock(text, at);
    if (!clock) return std::nullopt;
    const std::optional<std::optional<std::chrono::minutes>> zone = ReadZone(text, at);
    if (!zone || at != text.size()) return std::nullopt;
    const platform::DateTime written = platform::DateTime(*date) + *clock;
    if (!*zone) return ReadTime{written, false};
    return ReadTime{written + **zone, true};
}

}  // namespace formats
