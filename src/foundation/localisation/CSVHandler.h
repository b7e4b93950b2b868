#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/helpers/TextAsset.h"

namespace foundation {

/// Reads the CSV dialect of the text banks, in linear time and with no need of a running engine. Fields
/// follow the pattern `(?:^|,)("(?:[^"]+|"")*"|[^,]*)`, with the given separator and quote character in place
/// of the comma and the double quote. A field never spans lines, and a doubled quote inside one stays
/// doubled.
class CSVHandler {
public:
    using Row = std::vector<std::string>;

    /// The rows below the header lines. Curly double quotes count as plain ones, and a line with an unpaired
    /// quote is repaired and logged. `significantChar1` is the separator, `significantChar2` the quote.
    static std::vector<Row> CsvToStringArr2D(const TextAsset& csv, int topLinesToExclude,
                                             char significantChar1 = ',', char significantChar2 = '"');

    /// The values of one line, of which there is always at least one.
    static Row Fields(std::string_view line, char separator = ',', char quote = '"');
    /// The same fields as they stand in the line, each with its quotes and the separator before it.
    static std::vector<std::string_view> RawFields(std::string_view line, char separator = ',',
                                                   char quote = '"');
};

}  // namespace foundation
