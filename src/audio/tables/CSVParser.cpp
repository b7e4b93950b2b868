/*
 * Splits CSV text into rows of fields, for the whole text or for the blocks between marker lines,
 * and reads typed cells out of a block. ReadNamedBlocks passes a table's blocks on one by one. A
 * bad cell throws a FormatError that names its place, and ReadNamedBlocks logs it together with
 * the table and block instead of passing it on.
 */
#include "audio/tables/CSVParser.h"

#include "formats/Numbers.h"
#include "formats/Text.h"
#include "platform/Log.h"

namespace audio {
namespace {

// Indices count from 0 and messages from 1: a missing cell (0, 1) reads as row 1, column 2. Rows
// count within the block, without empty lines.
[[noreturn]] void ThrowFault(std::size_t row, std::size_t column, std::string_view fault) {
    throw formats::FormatError(fmt::format("row {}, column {} {}", row + 1, column + 1, fault));
}

}  // namespace

const std::string& CSVBlock::Text(std::size_t row, std::size_t column) const {
    // Rows may differ in length, so the column is checked against its own row, after the row
    // itself.
    if (row >= rows.size() || column >= rows[row].size()) ThrowFault(row, column, "is missing");
    return rows[row][column];
}

int CSVBlock::Integer(std::size_t row, std::size_t column) const {
    const auto number = formats::ParseInt(Text(row, column));
    if (!number) ThrowFault(row, column, "is no integer");
    return *number;
}

float CSVBlock::Decimal(std::size_t row, std::size_t column) const {
    const auto number = formats::ParseFloat(Text(row, column));
    if (!number) ThrowFault(row, column, "is no number");
    return *number;
}

std::vector<std::vector<std::string>> CSVParser::parseCSVString(std::string_view csvString) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : formats::Split(csvString, '\n')) rows.push_back(formats::Split(line, ','));
    return rows;
}

std::vector<CSVBlock> CSVParser::parseCSVBlock(std::string_view csvString, char blockStart, char blockEnd) {
    std::vector<CSVBlock> blocks;
    bool inBlock = false;
    for (const std::string& line : formats::Split(csvString, '\n')) {
        if (line.empty()) continue;
        if (inBlock && line.front() != blockEnd) {
            blocks.back().rows.push_back(formats::Split(formats::Trim(line), ','));
        } else {
            // Reached outside a block and at its end marker. A start marker opens a new block, and
            // any other line leaves none open; the rest of a marker line is dropped. A last block
            // without an end marker is still returned.
            inBlock = line.front() == blockStart;
            if (inBlock) blocks.emplace_back();
        }
    }
    return blocks;
}

bool CSVParser::IsPair(const std::vector<std::string>& fields) {
    if (fields.size() != 2)
        platform::LogWarning("Your string does not have exactly 2 values. It will not be parsed.");
    return fields.size() == 2;
}

void CSVParser::ReadNamedBlocks(std::string_view tableName, std::string_view csvString,
                                const std::function<bool(const std::string&, const CSVBlock&)>& addIfNew) {
    int number = 0;
    for (const CSVBlock& block : parseCSVBlock(csvString, '<', '>')) {
        ++number;
        // Stands in the log when the name cell itself is missing.
        std::string name = "unnamed";
        try {
            // The name is the second field of the first row. Only whole lines were trimmed before,
            // so spaces around the field are removed here.
            name = formats::Trim(block.Text(0, 1));
            if (!addIfNew(name, block)) throw formats::FormatError("the name is defined twice");
        } catch (const formats::FormatError& fault) {
            platform::LogError("The table {} is malformed in block {} ({}): {}", tableName, number, name,
                               fault.what());
            // The first bad block ends the reading: blocks added before it stay, and later ones
            // are not looked at.
            return;
        }
    }
}

}  // namespace audio
