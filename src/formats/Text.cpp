#include "formats/Text.h"

#include <algorithm>
#include <cstdint>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace formats {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

/// Decodes the character at `position` and moves past it. Negative for a malformed sequence.
UChar32 NextCharacter(std::string_view text, std::size_t& position) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    UChar32 character = 0;
    U8_NEXT(bytes, position, text.size(), character);
    return character;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()));
}

std::string Capitalized(std::string_view text) {
    std::size_t first = 0;
    if (!text.empty()) NextCharacter(text, first);
    return ToUpper(text.substr(0, first)) + ToLower(text.substr(first));
}

std::string Trim(std::string_view text) {
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (u_isUWhiteSpace(NextCharacter(text, position))) continue;
        begin = std::min(begin, start);
        end = position;
    }
    return std::string(text.substr(begin, end - begin));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        text.remove_prefix(lines.emplace_back(text.substr(0, text.find_first_of("\r\n"))).size());
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string result;
    for (std::size_t match; (match = text.find(from)) != text.npos; text.remove_prefix(match + from.size()))
        result.append(text.substr(0, match)).append(to);
    result += text;
    return result;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t position = 0; position < bytes.size();)
        if (NextCharacter(bytes, position) < 0) return false;
    return true;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
    const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(bytes[index]); };
    icu::UnicodeString text;
    for (std::size_t index = 0; index + 1 < bytes.size(); index += 2)
        text.append(static_cast<char16_t>(byte(index) | byte(index + 1) << 8));
    return ToUtf8(text);
}

}  // namespace formats
