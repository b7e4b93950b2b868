/*
 * Checks how the text tables become what the screens offer: the list of bad words, the names of
 * the months, and the countries with their codes. The helpers add a component to a stage and set
 * its data in the callback, so that it is read as the component comes to life and a test can look
 * at the result at once. Dropdowns take their rows from a CSVReader_String, which therefore has to
 * be added first. Some tests use small tables written for one rule, others load the shipped ones
 * and so guard their contents too.
 */
#include <gmock/gmock.h>

#include "account/screens/CSVReader_Month.h"
#include "account/screens/DropdownOptions.h"
#include "account/screens/Months.h"
#include "account/screens/Profanity.h"
#include "foundation/localisation/TextHandler.h"
#include "support/Stage.h"

namespace account {
namespace {

using support::Stage;
using testing::ElementsAre;
using testing::ElementsAreArray;

Profanity& AddProfanity(Stage& stage, const TextAsset& list) {
    return stage.Add<Profanity>([&](Profanity& profanity) { profanity.textAsset = list; });
}

// The table is set before the reader starts, and readAtCreation makes it parse then, so dataList
// is filled when this returns.
CSVReader_String& AddTable(Stage& stage, const TextAsset& table, bool readWithComma = true) {
    return stage.Add<CSVReader_String>([&](CSVReader_String& reader) {
        reader.levelObj = table;
        reader.readAtCreation = true;
        reader.readWithComma = readWithComma;
    });
}

// The dropdown is attached before setUp runs and before the options are filled in, as they need it
// to write to.
DropdownOptions& AddOptions(Stage& stage, const std::function<void(DropdownOptions&)>& setUp) {
    return stage.Add<DropdownOptions>([&](DropdownOptions& options) {
        options.dropdown = options.Owner().Add<DropDown>();
        setUp(options);
    });
}

TEST(Profanity, FindsAWordInAnyCaseAndAcrossBlanksButNeverAnEmptyLine) {
    Stage stage;
    // The list holds an empty line and one with a single blank. Taken as words they would be part
    // of any name, and "Sam Rivers" would be refused. The \r must go as well, or "darn" would
    // match nothing.
    const Profanity& profanity = AddProfanity(stage, {"list", "darn\r\n\n \nBad Äpple\n"});
    // "Ada Rnold" without its blank holds "darn", and "badäpple" needs both the blank of the entry
    // removed and its Ä lowered.
    for (const char* name : {"darn", "McDARNley", "Ada Rnold", "badäpple"}) {
        EXPECT_TRUE(profanity.IsBadWord(name)) << name;
    }
    for (const char* name : {"", "Sam Rivers", "bad"}) EXPECT_FALSE(profanity.IsBadWord(name)) << name;
}

TEST(Profanity, TheShippedListLetsOrdinaryNamesPass) {
    Stage stage;
    const Profanity& profanity = AddProfanity(stage, TextAsset::Load("tables/bad-words.txt"));
    // Words match inside names and across blanks, so a short entry in the list reaches far: "ass"
    // alone would refuse Cassandra. Try new entries against names like these.
    for (const char* name : {"Cassandra Hancock", "Dick Whittington", "Yoshito Matsushita", "Sam Scunthorpe",
                             "Jack Assaf", "Anita Cummings", "Michelle Titus", "Kshitij Dikshit"}) {
        EXPECT_FALSE(profanity.IsBadWord(name)) << name;
    }
    EXPECT_TRUE(profanity.IsBadWord("Bull Shit"));
}

TEST(Months, TheTableHasEachLanguageInItsColumnAndABirthTextHasTwoDigitsOfMonth) {
    Stage stage;
    const auto& table = stage.Add<CSVReader_Month>(
        [](CSVReader_Month& reader) { reader.textAsset = TextAsset::Load("tables/months.csv"); });
    EXPECT_THAT(table.months, ElementsAreArray(ENGLISH_MONTHS));
    EXPECT_EQ(table.GetParsedList(0), table.months);
    // Months count from 0 here, so 2 is March and 11 is December, while BirthText writes them from
    // 01 to 12.
    EXPECT_EQ(table.GetMonths(CSVReader_Month::SelectedLanguage::Korean).at(2), "3월");
    EXPECT_EQ(table.GetMonths(CSVReader_Month::SelectedLanguage::Thai).at(11), "ธันวาคม");

    EXPECT_EQ(BirthText("March", "1990"), "031990");
    EXPECT_EQ(BirthText("December", "2001"), "122001");
}

TEST(Months, AMonthAndAYearStandInTheLanguagesOrderOrElseAsInEnglish) {
    const struct {
        const char* pattern;
        const char* shown;
        bool yearFirst;
    } cases[] = {{"<month> <year>", "3月 1990", false},
                 {"<year>年<month>", "1990年3月", true},
                 {"<year>. <month>", "1990. 3月", true},
                 {"UI_BirthMonthYear", "3月 1990", false},  // not translated yet
                 {"<year>", "3月 1990", false}};
    for (const auto& [pattern, shown, yearFirst] : cases) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(MonthAndYear(pattern, "3月", "1990"), shown);
        EXPECT_EQ(YearComesFirst(pattern), yearFirst);
    }
}

TEST(CSVReader_String, ReadsRowsOfTheGivenWidthButNeverTheLastLine) {
    Stage stage;
    // The second line gives three cells a row and the level count of 5, which i_level takes as it
    // stands although just two rows follow. Short rows are filled up with "".
    const TextAsset table{"table", "head\n3,5\nhead\n\"Korea, South\",“KR”\n,XX\nUnread,UN"};
    const CSVReader_String& quoted = AddTable(stage, table);
    EXPECT_EQ(quoted.i_level, 5);
    EXPECT_THAT(quoted.dataList,
                ElementsAre(ElementsAre("Korea, South", "KR", ""), ElementsAre("", "XX", "")));
    // Without readWithComma each comma splits, even inside quotes, and the quotes stay in the
    // cells.
    EXPECT_THAT(AddTable(stage, table, false).dataList.at(0), ElementsAre("\"Korea", " South\"", "“KR”"));
}

TEST(Months, AShortLineGivesAnEmptyNameAndTheOthersKeepTheirPlaces) {
    CSVReader_Month table;
    table.textAsset.text = "Month,English,Thai\n1,January,มกราคม\n2\n3,March\n";
    EXPECT_THAT(table.GetParsedList(2), ElementsAre("มกราคม", "", ""));
    EXPECT_THAT(table.GetMonths(CSVReader_Month::SelectedLanguage::English),
                ElementsAre("January", "", "March"));
}

TEST(CSVReader_String, ASecondLineWithoutAUsableWidthKeepsTheDefaults) {
    // Both numbers must be usable: "3" and "3," lack the second, and the rest have a width that is
    // no number, not positive or far too large. The 5 is then ignored too, leaving a level of 10
    // and rows of seven cells.
    for (const char* dimensions : {"wide,5", "3", "3,", "0,5", "-1,5", "2000000000,5"}) {
        // A new stage for each row, so that the count of warnings starts at zero.
        Stage stage;
        const std::string text = std::string("head\n") + dimensions + "\nhead\nKorea,KR\nUnread,UN";
        const CSVReader_String& table = AddTable(stage, {"table", text});
        EXPECT_EQ(table.i_level, 10) << dimensions;
        EXPECT_THAT(table.dataList, ElementsAre(ElementsAre("Korea", "KR", "", "", "", "", "")))
            << dimensions;
        EXPECT_EQ(stage.Logged("gives no width"), 1) << dimensions;
    }
}

TEST(DropdownOptions, ACountryOfATableWithoutCodesHasNone) {
    Stage stage;
    CSVReader_String& table = AddTable(stage, {"table", "head\n1,2\nhead\nKorea\nJapan\nUnread"});
    const DropdownOptions& options = AddOptions(stage, [&](DropdownOptions& countries) {
        countries.useCSV = true;
        countries.reader = table;
    });
    EXPECT_THAT(options.dropdown->Options(), ElementsAre("Korea", "Japan"));
    EXPECT_EQ(options.GetCountryCode(1), "N/A");
}

TEST(DropdownOptions, OffersEveryCountryAndKnowsItsCode) {
    Stage stage;
    CSVReader_String& table = AddTable(stage, TextAsset::Load("tables/countries.csv"));
    const DropdownOptions& options = AddOptions(stage, [&](DropdownOptions& countries) {
        countries.useCSV = true;
        countries.reader = table;
    });
    const std::vector<std::string>& names = options.dropdown->Options();
    const auto codeOf = [&](const char* name) {
        // A code is found by the position in the dropdown, so names and codes must stay in step.
        return options.GetCountryCode(std::ranges::find(names, name) - names.begin());
    };
    // Ties the rows offered to the count in the table's second line: whoever adds a country has to
    // raise that count.
    EXPECT_EQ(std::ssize(names), table.i_level);
    EXPECT_EQ(codeOf("Prefer not to say"), "N/A");
    EXPECT_EQ(codeOf("Bonaire, Sint Eustatius and Saba"), "BQ");
    EXPECT_EQ(codeOf("Zimbabwe"), "ZW");

    stage.Add<TextHandler>().SetLanguage(Language::JP);
    // The options are filled again on activation; the change of language alone is not relied on
    // here.
    options.Owner().SetActive(false);
    options.Owner().SetActive(true);
    EXPECT_EQ(names.front(), "回答しない");
    EXPECT_EQ(codeOf("日本"), "JP");
    EXPECT_EQ(codeOf("ドイツ"), "DE");
}

TEST(DropdownOptions, NamesTheCountriesInTheLanguageAndItsOrderAndKeepsTheirCodes) {
    Stage stage;
    TextHandler& texts = stage.Add<TextHandler>();
    // The text ends in a line break, so the last line, which is never read, is an empty one and
    // Austria counts. Austria has no German name and keeps its English one, but still takes its
    // place from the DE order.
    const TextAsset table{"table",
                          "Columns,Rows\n6,3\nName,Code,JP,JP order,DE,DE order\n"
                          "Prefer not to say,,回答しない,0,Keine Angabe,0\n"
                          "Germany,DE,ドイツ,2,Deutschland,1\n"
                          "Austria,AT,オーストリア,1,,2\n"};
    const struct {
        Language language;
        std::vector<std::string> names;
        // Codes follow their rows: in Japanese the order 0, 2, 1 puts Austria before Germany, so
        // AT comes before DE. Korean has no column and keeps the names and the order of the file.
        std::vector<std::string> codes;
    } cases[] = {{Language::EN, {"Prefer not to say", "Germany", "Austria"}, {"N/A", "DE", "AT"}},
                 {Language::JP, {"回答しない", "オーストリア", "ドイツ"}, {"N/A", "AT", "DE"}},
                 {Language::DE, {"Keine Angabe", "Deutschland", "Austria"}, {"N/A", "DE", "AT"}},
                 {Language::KR, {"Prefer not to say", "Germany", "Austria"}, {"N/A", "DE", "AT"}}};
    for (const auto& [language, names, codes] : cases) {
        SCOPED_TRACE(LanguageName(language));
        texts.SetLanguage(language);
        CSVReader_String& reader = AddTable(stage, table);
        const DropdownOptions& options = AddOptions(stage, [&](DropdownOptions& countries) {
            countries.useCSV = true;
            countries.reader = reader;
        });
        EXPECT_EQ(options.dropdown->Options(), names);
        for (std::size_t i = 0; i < codes.size(); ++i)
            EXPECT_EQ(options.GetCountryCode(static_cast<int>(i)), codes[i]);
    }
}

TEST(DropdownOptions, OffersTheHundredAndOneYearsBeforeThisOne) {
    Stage stage;  // In 2025.
    const DropdownOptions& options = AddOptions(stage, [](DropdownOptions& years) {
        years.type = DropdownOptions::Type::Year;
        years.sortType = DropdownOptions::Sort::Descending;
    });
    // This year is left out: 2024 down to 1924 makes 101 entries.
    EXPECT_EQ(options.dropdown->Options().front(), "2024");
    EXPECT_EQ(options.dropdown->Options().back(), "1924");
}

}  // namespace
}  // namespace account
