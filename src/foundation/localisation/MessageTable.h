#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/localisation/CSVHandler.h"
#include "foundation/localisation/Language.h"

namespace foundation {

/// Texts by message key, in one language. Keys are case-sensitive.
using MessageTable = std::map<std::string, std::string, std::less<>>;

/// Adds a row whose key is its first field. The first text of a key wins. Gives what is wrong with a row that
/// was not added.
std::optional<std::string_view> AddMessage(MessageTable& table, const CSVHandler::Row& row,
                                           std::size_t textColumn = 1);
void LogBadRow(std::string_view bank, std::string_view field, std::size_t line, std::string_view fault);

/// The text of a key, or the key itself.
std::string_view TextOrKey(const MessageTable& table, std::string_view key);

/// A bank's text as it is shown: with real line feeds, and in English with no fullwidth commas.
std::string ForDisplay(std::string_view text, Language language);

/// Puts a value in place of a placeholder. While there is no value, the placeholder stays.
std::string FillIn(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace foundation
