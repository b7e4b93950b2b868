#include "account/screens/DropdownOptions.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

#include "account/screens/Months.h"
#include "formats/Numbers.h"
#include "foundation/localisation/TextHandler.h"
#include "platform/Clock.h"

namespace account {
namespace {

constexpr int OLDEST_AGE = 101;
constexpr std::size_t NAME_COLUMN = 0;
constexpr std::size_t CODE_COLUMN = 1;

int ThisYear() {
    const platform::Clock& clock = Device().clock;
    const auto today = std::chrono::floor<std::chrono::days>(clock.ToLocal(clock.UtcNow()));
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

std::optional<std::size_t> ColumnNamed(const CSVReader_String& table, const std::string& name) {
    const auto found = std::ranges::find(table.columnNames, name);
    if (found == table.columnNames.end()) return std::nullopt;
    return found - table.columnNames.begin();
}

/// A row whose place cannot be read keeps its place in the table, after the others.
int PlaceOf(const std::vector<std::string>& row, std::optional<std::size_t> column) {
    if (!column) return 0;
    return formats::ParseInt(row.at(*column)).value_or(std::numeric_limits<int>::max());
}

}  // namespace

void DropdownOptions::OnEnable() {
    if (type == Type::Year) {
        startingIndex = ThisYear() - OLDEST_AGE;
        targetIndex = ThisYear() - 1;
    }
    std::vector<std::string> entries = useCSV ? TableEntries() : NumberedEntries();
    if (sortType == Sort::Descending) {
        std::ranges::reverse(entries);
        std::ranges::reverse(rows);
    }
    dropdown->SetOptions(std::move(entries));
}

std::vector<std::string> DropdownOptions::NumberedEntries() const {
    std::vector<std::string> entries;
    for (int number = startingIndex; number <= targetIndex; ++number) {
        entries.push_back(type == Type::Month ? Localized(ENGLISH_MONTHS.at(number - 1))
                                              : std::to_string(number));
    }
    return entries;
}

std::vector<std::string> DropdownOptions::TableEntries() {
    rows.clear();
    if (type != Type::Country) return {};
    const auto& table = reader->dataList;
    const std::string language{LanguageName(TextHandler::GetLanguage())};
    const std::optional<std::size_t> names = ColumnNamed(*reader, language);
    const std::optional<std::size_t> places = ColumnNamed(*reader, language + " order");

    rows.resize(table.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::ranges::stable_sort(rows, {}, [&](std::size_t row) { return PlaceOf(table[row], places); });
    std::vector<std::string> entries;
    for (const std::size_t row : rows) {
        const std::string name = names ? table[row].at(*names) : std::string();
        entries.push_back(name.empty() ? table[row].at(NAME_COLUMN) : name);
    }
    return entries;
}

std::string DropdownOptions::GetCountryCode(int countryValue) const {
    if (!useCSV) return "N/A";
    const auto& row = reader->dataList.at(rows.at(countryValue));
    // A table narrower than a name and a code has no code to give.
    const std::string code = row.size() > CODE_COLUMN ? row[CODE_COLUMN] : "";
    return code.empty() ? "N/A" : code;
}

}  // namespace account
