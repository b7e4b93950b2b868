/*
 * Turns a script line into words, and a word into the value that a verb wants. SplitWords hands
 * one view of the line to TakeQuoted or TakeBare, and each cuts off the front what it has read, so
 * the loop goes on with the rest. The conversions parse the text when a verb calls them and throw
 * Failure, which shows the word as Written gives it.
 */
#include "journey/script/Word.h"

#include <algorithm>

#include "formats/Numbers.h"
#include "formats/Text.h"
#include "journey/Failure.h"

namespace journey {
namespace {

constexpr std::string_view BLANKS = " \t";
constexpr int LEAST_PIXELS = 100;
constexpr int MOST_PIXELS = 8000;

Word TakeBare(std::string_view& rest) {
    const std::string_view word = rest.substr(0, rest.find_first_of(BLANKS));
    rest.remove_prefix(word.size());
    return {std::string(word)};
}

Word TakeQuoted(std::string_view& rest) {
    Word word{.quoted = true};
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return word;
        }
        // A backslash makes the next character plain text, so an escaped quote does not end the
        // word; before n it gives a line feed, before another letter just that letter.
        const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
        if (escaped) ++i;
        word.text += escaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw Failure("a quote is not closed");
}

}  // namespace

float Word::Number() const {
    if (const auto number = formats::ParseFloat(text)) return *number;
    throw Failure("{} is not a number", Written());
}

float Word::Seconds() const {
    if (Number() < 0) throw Failure("{} is not a number of seconds", Written());
    return Number();
}

platform::Vec2 Word::Size() const {
    const std::vector<std::string> sides = formats::Split(text, 'x');
    const auto pixels = [&](const std::string& side) {
        // What is no whole number counts as 0, which is below the least side, so one test refuses
        // both.
        const int count = formats::ParseInt(side).value_or(0);
        if (sides.size() == 2 && count >= LEAST_PIXELS && count <= MOST_PIXELS) return count;
        throw Failure("{} is not a size such as 1080x2400, with sides from {} to {}", Written(), LEAST_PIXELS,
                      MOST_PIXELS);
    };
    return {pixels(sides.front()), pixels(sides.back())};
}

std::string Word::Written() const {
    return quoted ? Quoted(text) : text;
}

Words SplitWords(std::string_view line) {
    Words words;
    while (true) {
        // With blanks alone left the search gives npos, and the cap at the size keeps
        // remove_prefix within the view.
        line.remove_prefix(std::min(line.find_first_not_of(BLANKS), line.size()));
        // A # inside a word or in quotes is text, as in a#b.
        if (line.empty() || line.front() == '#') return words;
        words.push_back(line.front() == '"' ? TakeQuoted(line) : TakeBare(line));
    }
}

std::string Quoted(std::string_view text) {
    return '"' + formats::ReplaceAll(text, "\n", "\\n") + '"';
}

}  // namespace journey
