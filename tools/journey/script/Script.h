#pragma once

#include <string>
#include <vector>

#include "journey/script/Verb.h"

namespace journey {

struct ScriptLine {
    /// The file, the line's number and its text, to put before a message.
    std::string origin;
    Command command;
};

using Script = std::vector<ScriptLine>;

/// Reads a script with all that it includes. Throws `Failure` at the first line that is not understood.
Script ReadScript(const std::string& path, const Verbs& verbs);

}  // namespace journey
