#pragma once

#include <string>
#include <vector>

#include "account/Prelude.h"
#include "foundation/helpers/TextAsset.h"

namespace account {

/// The months' names in six languages: below a header, a row for each month and a column for each language.
class CSVReader_Month : public Component {
public:
    /// The values are the table's columns.
    enum class SelectedLanguage {
        English = 1,
        SimplifiedChinese,
        Japanese,
        Korean,
        TraditionalChinese,
        Thai
    };

    TextAsset textAsset;
    SelectedLanguage languageToGet = SelectedLanguage::English;
    /// In English, from creation on.
    std::vector<std::string> months;

    /// The names in a column. Column 0 holds none, and gives the English ones. A month whose line is too
    /// short has an empty name, so that the others keep their places.
    std::vector<std::string> GetParsedList(int index) const;
    std::vector<std::string> GetMonths(SelectedLanguage language) const {
        return GetParsedList(static_cast<int>(language));
    }

private:
    void OnCreate() override { months = GetMonths(SelectedLanguage::English); }
};

}  // namespace account
