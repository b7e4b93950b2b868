#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 texts. Case and white space follow Unicode, and no locale.
namespace formats {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// The first character in upper case, and the rest in lower case.
std::string Capitalized(std::string_view text);

/// Without the white space at both ends.
std::string Trim(std::string_view text);

/// Empty pieces are kept: there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
/// Splits at LF, CR and CRLF. A break at the very end starts no further line, and "" has no lines.
std::vector<std::string> SplitLines(std::string_view text);

/// From left to right, never looking at what it has put in. An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

bool IsValidUtf8(std::string_view bytes);
/// An odd last byte is dropped, a lone surrogate becomes U+FFFD, and a byte order mark is kept.
std::string Utf16LeToUtf8(std::string_view bytes);

}  // namespace formats
