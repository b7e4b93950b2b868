#pragma once

#include <array>
#include <string>
#include <string_view>

namespace account {

/// In calendar order. They are also the message keys of the months' names.
inline constexpr std::array<std::string_view, 12> ENGLISH_MONTHS = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

/// A birth date as it is stored and sent, "MMyyyy". Throws for a name that is no month's.
std::string BirthText(std::string_view englishMonth, std::string_view year);

/// The key of the way a language writes a month and a year, "<month>" and "<year>" in their places.
inline constexpr std::string_view MONTH_AND_YEAR = "UI_BirthMonthYear";

/// The pattern with the two filled in. One that lacks either, as a missing text does, is written as in
/// English.
std::string MonthAndYear(std::string_view pattern, std::string_view month, std::string_view year);
/// Whether the pattern puts the year before the month, as Chinese, Japanese and Korean do.
bool YearComesFirst(std::string_view pattern);

}  // namespace account
