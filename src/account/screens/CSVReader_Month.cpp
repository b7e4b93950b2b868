#include "account/screens/CSVReader_Month.h"

#include <algorithm>

#include "formats/Text.h"

namespace account {

std::vector<std::string> CSVReader_Month::GetParsedList(int index) const {
    const std::vector<std::string> lines = formats::SplitLines(textAsset.text);
    std::vector<std::string> names;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty()) names.push_back(formats::Split(lines[i], ',').at(std::max(index, 1)));
    }
    return names;
}

}  // namespace account
