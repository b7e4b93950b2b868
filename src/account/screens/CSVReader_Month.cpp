#include "account/screens/CSVReader_Month.h"

#include <algorithm>

#include "formats/Text.h"

namespace account {

std::vector<std::string> CSVReader_Month::GetParsedList(int index) const {
    const std::vector<std::string> lines = formats::SplitLines(textAsset.text);
    std::vector<std::string> names;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const std::vector<std::string> fields = formats::Split(lines[i], ',');
        const auto column = static_cast<std::size_t>(std::max(index, 1));
        names.push_back(column < fields.size() ? fields[column] : "");
    }
    return names;
}

}  // namespace account
