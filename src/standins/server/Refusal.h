#pragma once

#include <stdexcept>
#include <string>

namespace standins {

/// A request that the server turns down, with the status and the `code` of its answer.
struct Refusal : std::runtime_error {
    Refusal(int status, std::string code, const std::string& message)
        : runtime_error(message), status(status), code(std::move(code)) {}

    int status;
    std::string code;
};

}  // namespace standins
