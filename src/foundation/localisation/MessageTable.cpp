/*
 * Fills a key-to-text table from CSV rows and prepares its texts for display. `AddMessage` returns
 * a fault instead of logging it, and the caller can pass that to `LogBadRow`.
 */
#include "foundation/localisation/MessageTable.h"

#include "formats/Text.h"
#include "platform/Log.h"

namespace foundation {

std::optional<std::string_view> AddMessage(MessageTable& table, const CSVHandler::Row& row,
                                           std::size_t textColumn) {
    // Also catches an empty row, which makes `front()` below valid.
    if (textColumn >= row.size()) return "The row has no text.";
    // The first text of a key stays; a duplicate changes nothing.
    if (!table.try_emplace(row.front(), row[textColumn]).second) return "The key already has a text.";
    return std::nullopt;
}

void LogBadRow(std::string_view bank, std::string_view field, std::size_t line, std::string_view fault) {
    platform::LogError("Please fix. {} {} line: {}", bank, field, line);
    platform::LogError("{}", fault);
}

std::string_view TextOrKey(const MessageTable& table, std::string_view key) {
    const auto found = table.find(key);
    // For a missing key the result is the caller's own view, valid only as long as that text.
    return found == table.end() ? key : found->second;
}

std::string ForDisplay(std::string_view text, Language language) {
    std::string shown = formats::ReplaceAll(text, "\\n", "\n");
    if (language == Language::EN) shown = formats::ReplaceAll(shown, "\uFF0C", ",");
    return shown;
}

std::string FillIn(std::string text, std::string_view placeholder, std::string_view value) {
    // An empty value leaves the placeholder standing in the text.
    if (value.empty()) return text;
    return formats::ReplaceAll(text, placeholder, value);
}

}  // namespace foundation
