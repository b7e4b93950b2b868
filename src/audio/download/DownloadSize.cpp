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

/// The character whose bytes begin at `at`.
char32_t CodePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
        point = point << 6 | (text[at + i] & 0x3F);
    return point;
}

/// White space and punctuation go with the brackets; a letter or a digit is part of the sentence.
bool GoesWithBrackets(char32_t character) {
    if (character < 0x80) return !std::isalnum(static_cast<int>(character));
    return (character >= 0x2000 && character <= 0x206F) || (character >= 0x3000 && character <= 0x303F) ||
           (character >= 0xFF01 && character <= 0xFF0F) || (character >= 0xFF1A && character <= 0xFF20);
}

struct Brackets {
    std::string_view open;
    std::string_view close;
};

/// Scripts without spaces between words write the size straight after a word, often in full-width brackets.
constexpr std::array<Brackets, 2> BRACKETS{{{"(", ")"}, {"（", "）"}}};

/// The start of the character before `at` if it goes with the brackets, else `at`.
std::size_t TakeBefore(std::string_view text, std::size_t at) {
    if (at == 0) return at;
    std::size_t before = at - 1;
    while (before > 0 && ContinuesCharacter(text[before])) --before;
    return GoesWithBrackets(CodePointAt(text, before)) ? before : at;
}

/// The end of the character at `at` if it goes with the brackets, else `at`.
std::size_t TakeAfter(std::string_view text, std::size_t at) {
    if (at == text.size() || !GoesWithBrackets(CodePointAt(text, at))) return at;
    do ++at;
    while (at < text.size() && ContinuesCharacter(text[at]));
    return at;
}

/// The first pair of brackets goes, with the space or the mark on either side of it, in favour of one space.
/// A word that touches a bracket stays, and when nothing beside them went, no space comes in.
std::string WithoutBrackets(std::string text) {
    for (const auto& [open, close] : BRACKETS) {
        const std::size_t first = text.find(open);
        const std::size_t last = text.find(close);
        if (last == text.npos || first > last) continue;

        const std::size_t afterClose = last + close.size();
        const std::size_t begin = TakeBefore(text, first);
        const std::size_t end = TakeAfter(text, afterClose);
        const bool tookAny = begin < first || end > afterClose || begin == 0 || end == text.size();
        return text.replace(begin, end - begin, tookAny ? " " : "");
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
    co_return std::from_chars(length.data(), end, bytes).ptr == end ? bytes : -1;
}

std::string MegabytesText(float megabytes) {
    std::string text = fmt::format("{:.2f}", megabytes);
    for (std::size_t digits = text.find('.'); digits > 3; digits -= 3) text.insert(digits - 3, ",");
    return text;
}

std::string WithSize(std::string question, float megabytes) {
    if (megabytes <= 0) return WithoutBrackets(std::move(question));
    return formats::ReplaceAll(question, "@", MegabytesText(megabytes));
}

}  // namespace audio
