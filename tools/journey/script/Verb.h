#pragma once

#include <string>
#include <vector>

#include "journey/script/Word.h"

namespace journey {

class Journey;

/// One thing that a script can say.
struct Verb {
    /// Such as "hold TARGET SECONDS". Lines are checked against it before the journey starts:
    /// - the lower-case words at the front are the verb's name;
    /// - `on|off` is a choice, `[NAME]` may be left out, and `[NAME...]` is any number of words;
    /// - `SECONDS`, `SIZE`, `NUMBER`, `DX` and `DY` must be what they say.
    std::string usage;
    /// Gets the words after the name, and throws `Failure`.
    void (*perform)(Journey& journey, const Words& arguments);
};

using Verbs = std::vector<Verb>;

/// A verb with its arguments.
struct Command {
    Verb verb;
    Words arguments;
};

/// Throws `Failure` when the words fit no verb's usage.
Command Understand(const Words& words, const Verbs& verbs);

}  // namespace journey
