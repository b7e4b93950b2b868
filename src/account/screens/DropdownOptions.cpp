#include "account/screens/DropdownOptions.h"

#include <algorithm>

#include "account/screens/Months.h"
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

}  // namespace

void DropdownOptions::OnEnable() {
    if (type == Type::Year) {
        startingIndex = ThisYear() - OLDEST_AGE;
        targetIndex = ThisYear() - 1;
    }
    std::vector<std::string> entries = useCSV ? TableEntries() : NumberedEntries();
    if (sortType == Sort::Descending) std::ranges::reverse(entries);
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

std::vector<std::string> DropdownOptions::TableEntries() const {
    if (type != Type::Country) return {};
    std::vector<std::string> names;
    for (const auto& row : reader->dataList) names.push_back(row.at(NAME_COLUMN));
    return names;
}

std::string DropdownOptions::GetCountryCode(int countryValue) const {
    const std::string code = useCSV ? reader->dataList.at(countryValue).at(CODE_COLUMN) : "";
    return code.empty() ? "N/A" : code;
}

}  // namespace account
