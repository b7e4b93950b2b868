#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace journey {

/// Ends a journey. Its message is one line for the script's author.
class Failure : public std::runtime_error {
public:
    template <class... Values>
    explicit Failure(fmt::format_string<Values...> message, Values&&... values)
        : runtime_error(fmt::format(message, std::forward<Values>(values)...)) {}
};

/// A failure that the app is to blame for, such as an escaped exception or a faulty text on the screen, and
/// not a script that does not fit what the screen shows.
class AppFault : public Failure {
public:
    using Failure::Failure;
};

/// What is wrong for now, or nothing when all is well.
using Complaint = std::optional<std::string>;

template <class... Values>
Complaint Unless(bool allIsWell, fmt::format_string<Values...> message, Values&&... values) {
    if (allIsWell) return std::nullopt;
    return fmt::format(message, std::forward<Values>(values)...);
}

}  // namespace journey
