#include "account/screens/CSVReader_String.h"

#include "formats/Numbers.h"
#include "formats/Text.h"
#include "foundation/localisation/CSVHandler.h"

namespace account {
namespace {

constexpr std::size_t DIMENSIONS_LINE = 1;
constexpr std::size_t COLUMN_NAMES_LINE = 2;
constexpr std::size_t FIRST_ROW_LINE = 3;

std::vector<std::string> UnquotedFields(const std::string& line) {
    std::vector<std::string> fields = CSVHandler::Fields(line);
    for (std::string& field : fields) {
        for (const char* quote : {"\"", "\u201C", "\u201D"}) field = formats::ReplaceAll(field, quote, "");
    }
    return fields;
}

}  // namespace

void CSVReader_String::OnCreate() {
    if (!readAtCreation || !levelObj) return;
    std::vector<std::string> lines = formats::Split(levelObj->text, '\n');
    lines.pop_back();
    if (lines.size() > DIMENSIONS_LINE) ReadDimensions(lines[DIMENSIONS_LINE]);
    if (lines.size() > COLUMN_NAMES_LINE) columnNames = ReadRow(lines[COLUMN_NAMES_LINE]);
    for (std::size_t i = FIRST_ROW_LINE; i < lines.size(); ++i) dataList.push_back(ReadRow(lines[i]));
}

void CSVReader_String::ReadDimensions(const std::string& line) {
    const std::vector<std::string> numbers = formats::Split(line, ',');
    i_colOfData = formats::ParseInt(numbers.at(0)).value();
    i_level = formats::ParseInt(numbers.at(1)).value();
}

std::vector<std::string> CSVReader_String::ReadRow(const std::string& line) const {
    std::vector<std::string> row = readWithComma ? UnquotedFields(line) : formats::Split(line, ',');
    row.resize(i_colOfData);
    return row;
}

}  // namespace account
