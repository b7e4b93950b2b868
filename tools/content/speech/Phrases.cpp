/*
 * Splits marked-up text into phrases, each with the pause that follows it. The text is first
 * stripped of markup, then cut again and again at the nearest punctuation mark until nothing is
 * left.
 */
#include "content/speech/Phrases.h"

#include <algorithm>
#include <regex>

#include "formats/Text.h"

namespace content {
namespace {

constexpr double CLAUSE_PAUSE = 0.35;
constexpr double SENTENCE_PAUSE = 0.7;

struct Mark {
    std::string_view text;
    double pauseSeconds;
};

/// Latin marks count only before a space, which leaves "2.5" whole.
constexpr Mark MARKS[] = {
    {", ", CLAUSE_PAUSE},   {"; ", CLAUSE_PAUSE},   {": ", CLAUSE_PAUSE},   {"，", CLAUSE_PAUSE},
    {"、", CLAUSE_PAUSE},   {"；", CLAUSE_PAUSE},   {"：", CLAUSE_PAUSE},   {"—", CLAUSE_PAUSE},
    {". ", SENTENCE_PAUSE}, {"! ", SENTENCE_PAUSE}, {"? ", SENTENCE_PAUSE}, {"…", SENTENCE_PAUSE},
    {"。", SENTENCE_PAUSE}, {"！", SENTENCE_PAUSE}, {"？", SENTENCE_PAUSE},
};

std::string PlainText(std::string_view text) {
    static const std::regex tag("<[^<>]*>");
    // Replaces a written backslash and n, not a real line break. The space keeps the words on
    // either side apart.
    return std::regex_replace(formats::ReplaceAll(text, "\\n", " "), tag, "");
}

}  // namespace

std::vector<Phrase> Phrases(std::string_view text) {
    const std::string plain = PlainText(text);
    std::vector<Phrase> phrases;
    for (std::string_view rest = plain; !rest.empty();) {
        // A missing mark gives npos, the largest value, and so loses to one that is found. If none
        // is found, `words` and `phrase` both take all the rest, which ends the loop.
        const Mark first =
            std::ranges::min(MARKS, {}, [&](const Mark& mark) { return rest.find(mark.text); });
        const std::string_view words = rest.substr(0, rest.find(first.text));
        const std::string_view phrase = rest.substr(0, words.size() + first.text.size());
        if (!formats::Trim(words).empty()) phrases.push_back({formats::Trim(phrase), first.pauseSeconds});
        rest.remove_prefix(phrase.size());
    }
    if (!phrases.empty()) phrases.back().pauseSeconds = 0;
    return phrases;
}

}  // namespace content
