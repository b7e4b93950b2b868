#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace formats {

/// Fills in yyyy, MM, dd, HH, mm and ss, padded with zeros. Every other character stands for itself.
std::string FormatDateTime(platform::DateTime time, std::string_view pattern);

/// A time read back from a record or from the server.
struct ReadTime {
    platform::DateTime time;
    /// It had a zone: "Z" or an offset such as "+08:00", by which it was brought to UTC.
    bool isUtc = false;
};

/// "yyyy-MM-ddTHH:mm:ss" (or with a space for the "T"), with or without fractions of a second, then "Z", an
/// offset or nothing; or a date alone, at midnight. Anything else, or a day that does not exist, gives none.
std::optional<ReadTime> ParseDateTime(std::string_view text);

}  // namespace formats
