#pragma once

#include "account/screens/CSVReader_Month.h"
#include "account/screens/DropdownOptions.h"
#include "account/screens/Profanity.h"
#include "scenes/Prelude.h"

/// The tables of `assets/tables`, and the pickers that offer them.
namespace scenes {

Profanity& AddProfanity(Object& object);
CSVReader_Month& AddMonthTable(Object& object);

struct BirthDatePickers {
    DropDown& month;
    DropDown& year;
};

/// The two side by side. They are filled anew, and lose their choice, whenever `form` becomes active.
BirthDatePickers BirthDateRow(Object& parent, Object& form);
/// Likewise. Returns its filler, which knows the countries' codes.
DropdownOptions& CountryPicker(Object& parent, Object& form);

}  // namespace scenes
