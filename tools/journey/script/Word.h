#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace journey {

/// A word of a script line, or a quoted text without its quotes.
struct Word {
    std::string text;
    bool quoted = false;

    /// These throw `Failure` for a word of another kind.
    float Number() const;
    float Seconds() const;
    /// From "1080x2400".
    platform::Vec2 Size() const;

    /// As a script would have it, on one line.
    std::string Written() const;
};

using Words = std::vector<Word>;

/// Splits at blanks, up to a word that starts with `#`. In quotes, `\"`, `\\` and `\n` are escapes.
Words SplitWords(std::string_view line);

/// In quotes, with its line feeds escaped.
std::string Quoted(std::string_view text);

}  // namespace journey
