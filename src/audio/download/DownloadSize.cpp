/*
 * Asks a server for a file's length and words the answer for the user. GetFileSize reads the
 * length from the headers alone, and WithSize fits it, in megabytes, into a translated question.
 * With no size above zero, the bracketed part is cut out instead, which takes some UTF-8 decoding
 * to tidy the space or punctuation around the gap.
 */
#include "audio/download/DownloadSize.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include <fmt/core.h>

#include "account/server/HTTP.h"
#include "formats/Text.h"

namespace audio {
namespace {

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Where the character before the one at `at` begins.
std::size_t StartOfCharacterBefore(std::string_view text, std::size_t at) {
    // Steps back at least once, so `at` must be above 0: it is unsigned and would wrap.
    do --at;
    while (at > 0 && ContinuesCharacter(text[at]));
    return at;
}

std::size_t EndOfCharacterAt(std::string_view text, std::size_t at) {
    do ++at;
    while (at < text.size() && ContinuesCharacter(text[at]));
    return at;
}

char32_t CodePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells the length, and the mask keeps its payload bits. For "（", bytes EF BC
    // 88, the length is 3 and the mask 0x0F, which gives 0xF, then 0x3FC, then 0xFF08.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
        point = point << 6 | (text[at + i] & 0x3F);
    return point;
}

enum class Kind { None, Space, Mark, Word };

Kind KindOf(char32_t character) {
    if (character < 0x80) {
        const int ascii = static_cast<int>(character);
        return std::isspace(ascii) ? Kind::Space : std::isalnum(ascii) ? Kind::Word : Kind::Mark;
    }
    const auto within = [&](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    if (character == 0xA0 || within(0x2000, 0x200B) || character == 0x202F || character == 0x3000)
        return Kind::Space;
    if (within(0xA1, 0xBF) || within(0x2010, 0x206F) || within(0x3001, 0x303F) || within(0xFF01, 0xFF0F) ||
        within(0xFF1A, 0xFF20))
        return Kind::Mark;
    return Kind::Word;
}

struct Brackets {
    std::string_view open;
    std::string_view close;
};

/// Scripts without spaces between words write the size straight after a word, often in full-width brackets.
constexpr std::array<Brackets, 2> BRACKETS{{{"(", ")"}, {"（", "）"}}};

/// The first pair of brackets goes. Of what then meets, a space or a mark before them goes too, so that one
/// space stays between words and none comes before a mark; a word that touches a bracket stays as it is.
std::string WithoutBrackets(std::string text) {
    for (const auto& [open, close] : BRACKETS) {
        const std::size_t first = text.find(open);
        const std::size_t last = text.find(close);
        // A missing opening bracket is npos, the largest value, so the second test catches it too.
        if (last == text.npos || first > last) continue;

        std::size_t begin = first;
        std::size_t end = last + close.size();
        const Kind before =
            begin == 0 ? Kind::None : KindOf(CodePointAt(text, StartOfCharacterBefore(text, begin)));
        const Kind after = end == text.size() ? Kind::None : KindOf(CodePointAt(text, end));
        // "Now (@ MB)?" loses the space as well and becomes "Now?", and "Get (@ MB) now" becomes
        // "Get now". Before a word nothing more goes, or two words could run together.
        if (after != Kind::Word && (before == Kind::Space || (before == Kind::Mark && after == Kind::Mark))) {
            begin = StartOfCharacterBefore(text, begin);
        } else if (before == Kind::None && after == Kind::Space) {
            end = EndOfCharacterAt(text, end);
        }
        return text.erase(begin, end - begin);
    }
    return text;
}

}  // namespace

TaskOf<std::int64_t> GetFileSize(std::string url) {
    const HttpRequest request{.method = "HEAD", .url = std::move(url)};
    const HttpResponse answer = co_await Exchange(request, false);
    if (!answer.Succeeded()) {
        LogDebug("Error While Getting Length: {}", answer.error);
        co_return -1;
    }
    const std::string length = answer.Header("Content-Length").value_or("0");
    const char* const end = length.data() + length.size();
    std::int64_t bytes = -1;
    // The whole header must be a number. Trailing text stops the parse before the end, while an
    // empty or overflowing value leaves `bytes` at -1.
    co_return std::from_chars(length.data(), end, bytes).ptr == end ? bytes : -1;
}

std::string MegabytesText(float megabytes) {
    std::string text = fmt::format("{:.2f}", megabytes);
    // Works from the point leftwards, so an insertion never shifts a place still to come:
    // "1234567.00" gets a comma at 4, then at 1, and reads "1,234,567.00".
    for (std::size_t digits = text.find('.'); digits > 3; digits -= 3) text.insert(digits - 3, ",");
    return text;
}

std::string WithSize(std::string question, float megabytes) {
    // Covers both 0 and -1, the two ways in which a size is unknown.
    if (megabytes <= 0) return WithoutBrackets(std::move(question));
    return formats::ReplaceAll(question, "@", MegabytesText(megabytes));
}

}  // namespace audio
