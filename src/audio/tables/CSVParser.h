#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/FormatError.h"

namespace audio {

/// The rows between two marker lines of a table. A field that is missing, or is not the number that was asked
/// for, throws `formats::FormatError`.
struct CSVBlock {
    std::vector<std::vector<std::string>> rows;

    const std::string& Text(std::size_t row, std::size_t column) const;
    int Integer(std::size_t row, std::size_t column) const;
    float Decimal(std::size_t row, std::size_t column) const;
};

/// Splits the audio tables, which know no quoting, into blocks, rows and fields. See docs/formats.md.
class CSVParser {
public:
    static std::vector<std::vector<std::string>> parseCSVString(std::string_view csvString);
    static std::vector<CSVBlock> parseCSVBlock(std::string_view csvString, char blockStart, char blockEnd);

    /// Lines of a value and a name, which `parseName` turns into an optional `TEnum`. None when a line has
    /// not exactly two fields; throws `formats::FormatError` for a name that is unknown or listed twice.
    template <class TEnum, class ParseName>
    static std::optional<std::map<TEnum, std::string>> parseCSVStringEnum(std::string_view csvString,
                                                                          ParseName parseName) {
        std::map<TEnum, std::string> values;
        for (const std::vector<std::string>& fields : parseCSVString(csvString)) {
            if (!IsPair(fields)) return std::nullopt;
            const std::optional<TEnum> key = parseName(fields[1]);
            if (!key) throw formats::FormatError("\"" + fields[1] + "\" is no track");
            if (!values.emplace(*key, fields[0]).second) {
                throw formats::FormatError("\"" + fields[1] + "\" is listed twice");
            }
        }
        return values;
    }

    /// Adds a `Definition` for each block of the effect or the sequence table, under its trimmed name. The
    /// first malformed block is logged as an error, and ends the reading.
    template <class Definition, class Compare>
    static void ReadDefinitions(std::string_view tableName, std::string_view csvString,
                                std::map<std::string, Definition, Compare>& definitions) {
        ReadNamedBlocks(tableName, csvString, [&](const std::string& name, const CSVBlock& block) {
            return definitions.emplace(name, Definition(block)).second;
        });
    }

private:
    static bool IsPair(const std::vector<std::string>& fields);
    static void ReadNamedBlocks(
        std::string_view tableName, std::string_view csvString,
        const std::function<bool(const std::string& name, const CSVBlock&)>& addIfNew);
};

}  // namespace audio
