#pragma once

#include <string>
#include <vector>

#include "account/screens/CSVReader_String.h"
#include "engine/ui/controls/DropDown.h"

namespace account {

/// Fills a drop-down with months, birth years or countries each time it is enabled, which also takes the
/// choice back to the first entry. Countries are named in the current language where the table has its column
/// and a name in it, and stand in that language's order where it has a column "<language> order".
class DropdownOptions : public Component {
public:
    enum class Type { Month, Year, Country };
    enum class Sort { Ascending, Descending };

    Ref<DropDown> dropdown;
    Type type = Type::Country;
    Sort sortType = Sort::Ascending;
    /// The entries are the countries of `reader`, and not numbered ones.
    bool useCSV = false;
    Ref<CSVReader_String> reader;
    /// The first and the last number. Years set their own.
    int startingIndex = 0;
    int targetIndex = 1;

    /// By the entry's row. "N/A" where there is none.
    std::string GetCountryCode(int countryValue) const;

private:
    void OnEnable() override;

    std::vector<std::string> NumberedEntries() const;
    std::vector<std::string> TableEntries();

    /// The table's row of each entry.
    std::vector<std::size_t> rows;
};

}  // namespace account
