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

}  // namespace account
