/*
 * Checks that the birth date form orders its year and month pickers by the current language. The
 * stage gets a small bank of texts with one table for each language, the form is built once, and
 * each case then sets the language and reopens the form before it compares where the two pickers
 * stand.
 */
#include <optional>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "foundation/localisation/TextHandler.h"
#include "scenes/account/Tables.h"
#include "support/Stage.h"

namespace scenes {
namespace {

/// Japanese writes the year first; the other languages keep the English order.
void AddDateTexts(TextHandler& texts) {
    TextAssetCollection bank{.name = "Dates"};
    for (const Language language : LANGUAGES) {
        const char* pattern = language == Language::JP ? "<year>年<month>" : "<month> <year>";
        bank.csvList.push_back({"Dates", fmt::format("Key,Text\nUI_BirthMonthYear,{}\n", pattern)});
    }
    texts.TextList.csvList.push_back(std::move(bank));
}

TEST(BirthDateRow, PutsThePickersInTheOrderOfTheLanguageEachTimeItOpens) {
    support::Stage stage;
    TextHandler& texts = stage.Add<TextHandler>(AddDateTexts);
    std::optional<BirthDatePickers> pickers;
    Object& form =
        stage.Canvas().AddChild("Form", [&](Object& added) { pickers.emplace(BirthDateRow(added, added)); });
    const auto yearIsFirst = [&] {
        return pickers->year.Owner().Parent()->SiblingIndex() <
               pickers->month.Owner().Parent()->SiblingIndex();
    };

    // Japanese comes twice in a row, so a form that merely swapped its pickers at each opening
    // would fail the second time. German then shows that the order also goes back.
    for (const auto& [language, yearFirst] : {std::pair{Language::EN, false},
                                              {Language::JP, true},
                                              {Language::JP, true},
                                              {Language::DE, false}}) {
        SCOPED_TRACE(LanguageName(language));
        texts.SetLanguage(language);
        form.SetActive(false);
        form.SetActive(true);
        EXPECT_EQ(yearIsFirst(), yearFirst);
    }
}

}  // namespace
}  // namespace scenes
