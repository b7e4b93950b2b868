/*
 * Loads the word, month and country tables into components and builds the drop-downs for birth
 * month, birth year and country. Each picker stands in a layout parent, while the component that
 * fills it sits on the form object. AddOptions ties the two together, and its callers then set the
 * range, the sort order or the table to read. The birth date row also carries a component that
 * reorders its two pickers to suit the language.
 */
#include "scenes/account/Tables.h"

#include "account/screens/Months.h"
#include "foundation/localisation/TextHandler.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Fields.h"

namespace scenes {
namespace {

// The filler goes on the form, not on the picker, so its life follows the form's activation.
DropdownOptions& AddOptions(Object& form, DropDown& picker, DropdownOptions::Type type) {
    auto& options = form.Add<DropdownOptions>();
    options.dropdown = picker;
    options.type = type;
    return options;
}

/// Puts the year's picker first in a language that writes the year first.
class BirthDateOrder : public Component {
public:
    Ref<Object> month;
    Ref<Object> year;

private:
    void OnEnable() override {
        // Asked again on each enable, so a language changed while the row was hidden is picked up
        // the next time it shows.
        const bool yearFirst = YearComesFirst(Localized(MONTH_AND_YEAR));
        // Moves the year only when the present order is wrong. With month at 0 and year at 1 in a
        // year-first language, the year takes index 0 and the month slips to 1; the same line also
        // undoes that.
        if (yearFirst != (year->SiblingIndex() < month->SiblingIndex()))
            year->SetSiblingIndex(month->SiblingIndex());
    }
};

}  // namespace

Profanity& AddProfanity(Object& object) {
    auto& profanity = object.Add<Profanity>();
    profanity.textAsset = TextAsset::Load("tables/bad-words.txt");
    return profanity;
}

CSVReader_Month& AddMonthTable(Object& object) {
    auto& table = object.Add<CSVReader_Month>();
    table.textAsset = TextAsset::Load("tables/months.csv");
    return table;
}

BirthDatePickers BirthDateRow(Object& parent, Object& form) {
    Object& row = Row(parent, {.name = "BirthDate", .spacing = theme::gap}, {});
    const BirthDatePickers pickers{Picker(row, "Month", "UI_BirthMonth"),
                                   Picker(row, "Year", "UI_BirthYear")};

    auto& order = row.Add<BirthDateOrder>();
    // The drop-down's parent is what gets moved, so it has to be a direct child of the row for the
    // sibling indices to compare.
    order.month = *pickers.month.Owner().Parent();
    order.year = *pickers.year.Owner().Parent();

    DropdownOptions& months = AddOptions(form, pickers.month, DropdownOptions::Type::Month);
    // Months count from 1, so the range is 1 to 12 rather than 0 to 11.
    months.startingIndex = 1;
    months.targetIndex = 12;
    AddOptions(form, pickers.year, DropdownOptions::Type::Year).sortType = DropdownOptions::Sort::Descending;
    return pickers;
}

DropdownOptions& CountryPicker(Object& parent, Object& form) {
    auto& table = form.Add<CSVReader_String>();
    table.levelObj = TextAsset::Load("tables/countries.csv");
    table.readAtCreation = table.readWithComma = true;

    DropdownOptions& options =
        AddOptions(form, Picker(parent, "Country", "UI_Country"), DropdownOptions::Type::Country);
    options.useCSV = true;
    // The filler takes its entries from this table, so both sit on the same form.
    options.reader = table;
    return options;
}

}  // namespace scenes
