#include "account/screens/CSVReader_String.h"

#include "formats/Numbers.h"
#include "formats/Text.h"
#include "foundation/localisation/CSVHandler.h"

namespace account {
namespace {

constexpr std::size_t DIMENSIONS_LINE = 1;
constexpr std::size_t COLUMN_NAMES_LINE = 2;
constexpr std::size_t FIRST_ROW_LINE = 3;
/// Far wider than any table, which would still be made whole for every row.
constexpr int MAX_WIDTH = 1024;

std::vector<std::string> UnquotedFields(const std::string& line) {
    std::vector<std::string> fields = CSVHandler::Fields(line);
    for (std::string& field : fields) {
        for (const char* quote : {"\"", "\u201C", "\u201D"}) field = formats::ReplaceAll(field, quote, "");
    }
    return fields;
}

}  // namespace

void CSVReader_String::OnCreate() {
    if (readAtCreation && levelObj) ReadTable(levelObj->text);
}

void CSVReader_String::ReadTable(std::string_view text) {
    std::vector<std::string> lines = formats::Split(text, '\n');
    lines.pop_back();
    if (lines.size() > DIMENSIONS_LINE) ReadDimensions(lines[DIMENSIONS_LINE]);
    if (lines.size() > COLUMN_NAMES_LINE) columnNames = ReadRow(lines[COLUMN_NAMES_LINE]);
    for (std::size_t i = FIRST_ROW_LINE; i < lines.size(); ++i) dataList.push_back(ReadRow(lines[i]));
}

void CSVReader_String::ReadDimensions(const std::string& line) {
    const std::vector<std::string> numbers = formats::Split(line, ',');
    const std::optional<int> width = formats::ParseInt(numbers.front());
    const std::optional<int> level = numbers.size() > 1 ? formats::ParseInt(numbers[1]) : std::nullopt;
    if (!width || !level || *width < 1 || *width > MAX_WIDTH) {
        return LogError("The table's second line gives no width and level: {}", line);
    }
    i_colOfData = *width;
    i_level = *level;
}

std::vector<std::string> CSVReader_String::ReadRow(const std::string& line) const {
    std::vector<std::string> row = readWithComma ? UnquotedFields(line) : formats::Split(line, ',');
    row.resize(i_colOfData);
    return row;
}

}  // namespace account
