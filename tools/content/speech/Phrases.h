#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Words that are spoken in one breath, with their closing punctuation, and the rest that follows them.
struct Phrase {
    std::string words;
    double pauseSeconds = 0;

    bool operator==(const Phrase&) const = default;
};

/// Cuts a bank's text at its punctuation, without its markup and line breaks. No pause follows the last
/// phrase.
std::vector<Phrase> Phrases(std::string_view text);

}  // namespace content
