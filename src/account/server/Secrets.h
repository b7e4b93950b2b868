#pragma once

#include <string>
#include <vector>

#include "platform/Http.h"

namespace account {

/// The token and the password that a request carries, and that its answer might repeat.
class Secrets {
public:
    Secrets() = default;
    explicit Secrets(const platform::HttpRequest& request);

    /// The beginning of the answer; or only its size, when it holds one of them or speaks of any other.
    std::string Loggable(const std::string& answer) const;

private:
    void Add(std::string secret);

    std::vector<std::string> spellings;
};

}  // namespace account
