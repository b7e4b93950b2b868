/*
 * Turns a text into rows in stages: curly quotes become plain, the text is split into lines, each
 * line below the header gets its quotes paired, and its fields are cut out and stripped. The order
 * matters, since pairing has to count the converted quotes too. Raw fields are views into the line
 * they came from, so that line must outlive them, while `Fields` returns copies.
 */
#include "foundation/localisation/CSVHandler.h"

#include <algorithm>
#include <optional>

#include "formats/Text.h"
#include "platform/Log.h"

namespace foundation {
namespace {

constexpr std::size_t NOWHERE = std::string_view::npos;

/// The place after the quote that closes the run opened at `start`. A run that no single quote closes ends
/// in the middle of its last doubled one, as the pattern does when it backtracks.
std::optional<std::size_t> QuotedRunEnd(std::string_view line, std::size_t start, char quote) {
    if (!line.substr(start).starts_with(quote)) return std::nullopt;
    std::optional<std::size_t> end;
    // Steps over doubled quotes two at a time. In `"a""b"` the quote at 2 is followed by another,
    // so the search resumes at 4, finds the quote at 5 and returns 6.
    for (std::size_t at = line.find(quote, start + 1); at != NOWHERE; at = line.find(quote, at + 2)) {
        end = at + 1;
        if (!line.substr(at + 1).starts_with(quote)) break;
    }
    return end;
}

std::string_view ValueOf(std::string_view field, char separator, char quote) {
    if (field.starts_with(separator)) field.remove_prefix(1);
    while (field.starts_with(quote)) field.remove_prefix(1);
    while (field.ends_with(quote)) field.remove_suffix(1);
    return field;
}

std::string WithPlainQuotes(std::string_view text) {
    return formats::ReplaceAll(formats::ReplaceAll(text, "\u201C", "\""), "\u201D", "\"");
}

/// Where the last `count` characters of a UTF-8 text begin; its start when it has fewer.
std::size_t StartOfLast(int count, std::string_view text) {
    std::size_t at = text.size();
    while (at > 0 && count > 0) {
        // Bytes of the form 10xxxxxx continue a character, so only the others are counted.
        const bool continuesCharacter = (text[--at] & 0xC0) == 0x80;
        if (!continuesCharacter) --count;
    }
    return at;
}

void PairQuotes(std::string& line, char quote) {
    if (std::ranges::count(line, quote) % 2 == 0) return;
    // The place is counted in characters, not bytes, so the insertion cannot split a multibyte
    // one.
    line.insert(StartOfLast(2, line), 1, quote);
    platform::LogError("{}", line);
}

}  // namespace

std::vector<CSVHandler::Row> CSVHandler::CsvToStringArr2D(const TextAsset& csv, int topLinesToExclude,
                                                          char significantChar1, char significantChar2) {
    std::vector<std::string> lines = formats::Split(WithPlainQuotes(formats::Trim(csv.text)), '\n');
    std::vector<Row> rows;
    // A negative count skips nothing, and one beyond the last line gives no rows.
    for (std::size_t i = std::max(topLinesToExclude, 0); i < lines.size(); ++i) {
        PairQuotes(lines[i], significantChar2);
        rows.push_back(Fields(lines[i], significantChar1, significantChar2));
    }
    return rows;
}

CSVHandler::Row CSVHandler::Fields(std::string_view line, char separator, char quote) {
    Row values;
    for (const std::string_view field : RawFields(line, separator, quote)) {
        values.emplace_back(ValueOf(field, separator, quote));
    }
    return values;
}

std::vector<std::string_view> CSVHandler::RawFields(std::string_view line, char separator, char quote) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0; start != NOWHERE;) {
        // Only the first field has no separator before it. Testing `start` for 0 would not do: in
        // `,a` both fields start at 0, first an empty one and then `,a`.
        const std::size_t content = fields.empty() ? start : start + 1;
        const std::optional<std::size_t> quotedEnd = QuotedRunEnd(line, content, quote);
        // Searching from the end of the quoted run keeps separators inside the quotes from
        // splitting the field.
        const std::size_t next = line.find(separator, quotedEnd.value_or(content));
        fields.push_back(line.substr(start, quotedEnd.value_or(next) - start));
        start = next;
    }
    return fields;
}

}  // namespace foundation
