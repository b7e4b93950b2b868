#pragma once

#include <set>
#include <string>

#include "journey/Failure.h"

namespace journey {

/// Looks for what no screen may show: a raw message key, a label that is cut off, a missing glyph.
class Proofreader {
public:
    /// Known keys are recognised whatever they start with.
    explicit Proofreader(std::set<std::string> knownKeys) : knownKeys(std::move(knownKeys)) {}

    Complaint ReadScreen() const;

private:
    bool ShowsKey(const std::string& text) const;

    std::set<std::string> knownKeys;
};

}  // namespace journey
