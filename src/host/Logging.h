#pragma once

#include <memory>
#include <optional>
#include <string>

namespace spdlog {
class logger;
}

namespace host {

/// Directs the log while it lives: warnings and errors to stderr, and every line to a file if one is named.
/// Make it before any thread that logs, and let it outlive them.
class Logging {
public:
    /// The file starts empty, and its folder is created. Throws when it cannot be written.
    explicit Logging(const std::optional<std::string>& file = {});
    ~Logging();

    Logging(const Logging&) = delete;
    Logging& operator=(const Logging&) = delete;

private:
    std::shared_ptr<spdlog::logger> previous;
};

}  // namespace host
