#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/Prelude.h"
#include "foundation/helpers/TextAsset.h"

namespace account {

/// A table of texts, such as the countries. Its second line holds `i_colOfData` and `i_level`, its rows begin
/// on the fourth, and what follows the last line feed is no row. A second line without two whole numbers, or
/// with a width out of 1 to 1024, is logged and leaves both at their defaults.
class CSVReader_String : public Component {
public:
    std::optional<TextAsset> levelObj;
    bool readAtCreation = false;
    /// A field in quotes may hold commas.
    bool readWithComma = false;

    /// The width of every row.
    int i_colOfData = 7;
    int i_level = 10;
    std::vector<std::vector<std::string>> dataList;
    /// The third line's fields.
    std::vector<std::string> columnNames;

    /// What creation reads from `levelObj`, when `readAtCreation` is set.
    void ReadTable(std::string_view text);

private:
    void OnCreate() override;

    void ReadDimensions(const std::string& line);
    std::vector<std::string> ReadRow(const std::string& line) const;
};

}  // namespace account
