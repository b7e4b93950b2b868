#pragma once

#include <memory>
#include <string>

namespace spdlog {
class logger;
}

namespace host {

/// Directs every line of the log to a file while it lives.
/// Make it before any thread that logs, and let it outlive them.
class Logging {
public:
    /// The file starts empty, and its folder is created. Throws when it cannot be written.
    explicit Logging(const std::string& file);
    ~Logging();

    Logging(const Logging&) = delete;
    Logging& operator=(const Logging&) = delete;

private:
    std::shared_ptr<spdlog::logger> previous;
};

}  // namespace host
