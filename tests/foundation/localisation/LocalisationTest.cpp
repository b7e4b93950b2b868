/*
 * Checks the path from sheets of translated rows to the text, font or picture that a component
 * shows. A TextHandler holds the banks, the fonts and the current language, which comes from a
 * saved choice or else from the phone. Labels and images look their content up through it and
 * follow SetLanguage. TextBank and TextBankFetcher do the same with rows of their own. Most tests
 * therefore add a handler to the stage before the component under test.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/InputField.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "formats/Nrbf.h"
#include "foundation/localisation/LanguageManager.h"
#include "foundation/localisation/LocalizeText.h"
#include "foundation/localisation/LocalizedImage.h"
#include "foundation/localisation/TextBankFetcher.h"
#include "platform/Files.h"
#include "support/Stage.h"

namespace foundation {
namespace {

using namespace std::chrono_literals;
using enum Language;
using support::Stage;

// The fonts differ in family or weight, so that a comparison tells which slot of which set has
// answered.
const Font LATIN{{"Inter"}};
const Font LATIN_BOLD{{"Inter"}, FontWeight::Bold};
const Font LATIN_RICH{{"Inter"}, FontWeight::Medium};
const Font THAI{{"Noto Sans Thai"}};
const Font THAI_RICH{{"Noto Sans Thai"}, FontWeight::Medium};

using RowsByLanguage = std::map<Language, std::string>;

// Builds one sheet per language in the order of LANGUAGES. A language missing from the map still
// gets its sheet, with the header alone, because operator[] adds an empty entry; this is why the
// map is taken by value.
std::vector<TextAsset> Csvs(RowsByLanguage rows) {
    std::vector<TextAsset> csvs;
    for (const Language language : LANGUAGES) csvs.push_back({"Sheet", "header\n" + rows[language]});
    return csvs;
}

// Adds a handler with a bank for the menu and one for the game. "Hello" is in both, so that scope
// and order show in the result. setUp runs last and can extend or replace these defaults.
TextHandler& AddHandler(Stage& stage, const std::function<void(TextHandler&)>& setUp = {}) {
    return stage.Add<TextHandler>([&](TextHandler& handler) {
        handler.TextList.csvList = {
            {"Menu", Csvs({{EN, "Hello,Hello\nGreet,Hi NAME and NAME\nLines,a\\nb，c"},
                           {JP, "Hello,こんにちは\nLines,a\\nb，c"},
                           {DE, "Hello,Grüß dich"}})},
            {"Play", Csvs({{EN, "Hello,Ready\nScore,Points"}}), MessageText::Game},
        };
        handler.defaultSet = {.RegularFont = LATIN, .SdfFont = LATIN_RICH, .BoldFont = LATIN_BOLD};
        handler.CustomFontAssets = {{.language = TH, .RegularFont = THAI, .SdfFont = THAI_RICH}};
        if (setUp) setUp(handler);
    });
}

// Puts the label on the same object as the LocalizeText, before setUp runs. The designed text
// makes a label that was never filled easy to tell. A RichLabel, too, comes back as a Label.
template <class Kind = Label>
Label& AddLocalizedLabel(Stage& stage, const std::function<void(LocalizeText&)>& setUp,
                         LabelStyle style = {}) {
    return stage
        .Add<LocalizeText>([&](LocalizeText& text) {
            text.Owner().Add<Kind>(style).SetText("as designed");
            setUp(text);
        })
        .Owner()
        .template Get<Label>();
}

// The saved choice lives here. Tests look for it, plant bytes in it or block its path.
std::string LanguageFile() {
    return Device().files.DataFolder() + "/language.dat";
}

TEST(Language, TheFirstLaunchFollowsThePhone) {
    // The tag, then the language expected outside and inside China. The language part must match
    // as a whole: "kok-IN" is not Korean, although it begins with "ko". The script counts before
    // the region, so "zh-Hans-HK" is simplified. In China only the traditional Chinese tags lead
    // to something other than CN.
    const std::tuple<std::string_view, Language, Language> cases[] = {
        {"de-DE", EN, CN},      {"", EN, CN},      {"ja-JP", JP, CN},         {"ko", KR, CN},
        {"kok-IN", EN, CN},     {"th-TH", TH, CN}, {"tr-TR", TR, CN},         {"zh", CN, CN},
        {"zh-Hans-HK", CN, CN}, {"en-HK", EN, CN}, {"zh-Hant", ZH_TW, ZH_TW}, {"zh-TW", ZH_TW, ZH_TW},
    };
    for (const auto& [tag, elsewhere, inChina] : cases) {
        EXPECT_EQ(DefaultLanguage(tag, false), elsewhere) << tag;
        EXPECT_EQ(DefaultLanguage(tag, true), inChina) << tag;
    }
}

TEST(TextHandler, LooksUpByScopeAndNeverFallsBackToEnglish) {
    Stage stage;
    TextHandler& handler = AddHandler(stage);
    EXPECT_EQ(Localized("Hello"), "Hello");
    // Without a scope the game's bank is reached too, though "Hello" above came from the menu's.
    EXPECT_EQ(Localized("Score"), "Points");
    // Keys are case-sensitive, and one that is not found comes back as it is.
    EXPECT_EQ(Localized("score"), "score");
    // The two characters "\n" become a line break, and in English the full-width comma becomes a
    // plain one. Japanese keeps its comma, as the lookup below shows.
    EXPECT_EQ(Localized("Lines"), "a\nb,c");
    EXPECT_EQ(handler.GetLocalizedText("Hello", MessageText::Game), "Ready");
    EXPECT_EQ(handler.GetLocalizedText("Score", MessageText::UI), "Score");

    handler.SetLanguage(JP);
    EXPECT_EQ(Localized("Lines"), "a\nb，c");
    EXPECT_EQ(Localized("Score"), "Score");
}

TEST(TextHandler, LogsAndSkipsBadRowsOfTheCurrentLanguageOnly) {
    Stage stage;
    AddHandler(stage, [](TextHandler& handler) {
        handler.TextList.csvList.push_back(
            {"More", Csvs({{EN, "Greet,Again\nBare\nBye,Goodbye"}, {JP, "Bare"}})});
    });
    EXPECT_EQ(Localized("Greet"), "Hi NAME and NAME");
    EXPECT_EQ(Localized("Bye"), "Goodbye");
    // Rows count from 1 below the header. The first "Greet" wins over this later one, and "Bare"
    // has no text. The Japanese sheet has a bad row as well, but the total of 2 shows that it is
    // not reported.
    EXPECT_EQ(stage.Logged("Please fix. More Greet line: 1"), 1);
    EXPECT_EQ(stage.Logged("Please fix. More Bare line: 2"), 1);
    EXPECT_EQ(stage.Logged("Please fix."), 2);
}

TEST(TextHandler, ReadsTheLastCustomBankThatIsThere) {
    Stage stage;
    const auto write = [&](const std::string& name, std::string_view ascii) {
        std::string utf16;
        // Writes UTF-16 with the low byte first, which works for ASCII alone. The braces append
        // the zero byte as a character of its own.
        for (const char letter : ascii) utf16 += {letter, '\0'};
        Device().files.Replace(stage.Folder() + "/" + name, utf16);
    };
    write("first", "Early,early\n");
    // The columns are the key, English and Chinese. The last row has no line end and is not taken.
    write("second", "Tea,tea,cha\nUnfinished,no,no");
    TextHandler& handler = AddHandler(stage, [&](TextHandler& fresh) {
        fresh.stringList = {"first", "second", "missing"};
        fresh.customBankFolder = stage.Folder();
    });
    handler.SetLanguage(CN);
    // "missing" cannot be read, so "second" is the last bank there is. It replaces "first" instead
    // of adding to it, which is why "Early" is not found.
    EXPECT_EQ(Localized("Tea"), "cha");
    EXPECT_EQ(Localized("Early"), "Early");
    EXPECT_EQ(Localized("Unfinished"), "Unfinished");
    EXPECT_GT(stage.Logged("Skipping a custom text bank"), 0);
}

TEST(TextHandler, FontsFallBackToTheRegularOneAndToTheDefaultSet) {
    Stage stage;
    TextHandler& handler = AddHandler(stage);
    handler.SetLanguage(TH);
    // The Thai set has no bold font and falls back to its own regular one.
    EXPECT_EQ(handler.GetLocalizedFont(FontType::Bold), THAI);
    EXPECT_EQ(handler.GetLocalizedSdfFont(), THAI_RICH);
    // A bold rich font is missing as well, but here the default set answers, not THAI_RICH.
    EXPECT_EQ(handler.GetLocalizedSdfFont(FontType::Bold), LATIN_RICH);
    handler.SetLanguage(TR);
    // Turkish has no set of its own and uses the default one, where a missing light font again
    // gives the regular one.
    EXPECT_EQ(handler.GetLocalizedFont(FontType::Bold), LATIN_BOLD);
    EXPECT_EQ(handler.GetLocalizedFont(FontType::Light), LATIN);
}

TEST(TextHandler, AChosenLanguageHoldsOverThePhonesAtTheNextLaunch) {
    Stage stage({.settings = {.systemLanguage = "ja-JP"}});
    TextHandler& handler = AddHandler(stage);
    EXPECT_EQ(TextHandler::GetLanguage(), JP);
    // Following the phone saves nothing; only a call of SetLanguage writes the file.
    EXPECT_FALSE(Device().files.Exists(LanguageFile()));
    handler.SetLanguage(DE);

    // The phone still says Japanese after this, so German can only come from the file.
    stage.Relaunch();
    AddHandler(stage);
    EXPECT_EQ(Localized("Hello"), "Grüß dich");
    EXPECT_EQ(stage.Logged("Loaded Language: DE"), 1);
}

TEST(TextHandler, AnUnreadableFileCountsAsNoSavedLanguage) {
    using formats::WriteNrbfString;
    Stage stage({.settings = {.systemLanguage = "ko-KR"}});
    Device().files.CreateFolder(Device().files.DataFolder());
    // Among these are a record cut off after 20 bytes, numbers that stand for no language and a
    // text that is no number. Each must lead to the phone's Korean, without an exception.
    for (const std::string& bytes : {std::string(), WriteNrbfString("6").substr(0, 20), WriteNrbfString("16"),
                                     WriteNrbfString("-1"), WriteNrbfString("{}")}) {
        Device().files.Replace(LanguageFile(), bytes);
        stage.Relaunch();
        AddHandler(stage);
        EXPECT_EQ(TextHandler::GetLanguage(), KR);
        EXPECT_FALSE(*TextHandler::hasSavedLanguage);
    }
}

TEST(TextHandler, TheLanguageChangesEvenWhenItCannotBeSaved) {
    Stage stage;
    // A folder at the file's path makes the write fail.
    Device().files.CreateFolder(LanguageFile());
    AddHandler(stage).SetLanguage(JP);
    EXPECT_EQ(Localized("Hello"), "こんにちは");
    EXPECT_FALSE(*TextHandler::hasSavedLanguage);
    EXPECT_EQ(stage.Logged("The language was not saved"), 1);
}

TEST(TextHandler, WithoutOneTextsAndFontsStayAsTheyAre) {
    Stage stage;
    // No handler is added in this test. The Thai font differs from the Latin defaults, so that a
    // replacement would be noticed.
    Label& label =
        AddLocalizedLabel(stage, [](LocalizeText& text) { text.messageKey = "Hello"; }, {.font = THAI});
    UseLocalizedFont(label);
    EXPECT_EQ(label.Style().font, THAI);
    EXPECT_EQ(label.Text(), "as designed");
    EXPECT_EQ(Localized("Score"), "Score");
}

TEST(LanguageManager, MarksNamesAndAnnouncesTheChoice) {
    Stage stage;
    // The language is set before the page exists, so the page has to pick up the choice by itself
    // when it starts.
    AddHandler(stage).SetLanguage(JP);
    auto& page = stage.Add<LanguageManager>([&](LanguageManager& fresh) {
        fresh.languageText = stage.Add<Label>();
        fresh.pressedColor = BLACK;
        // These entries are used as keys: "Hello" at index 2 shows up in Japanese, while "Thai"
        // has no row and appears unchanged.
        fresh.inEnglish = {"English", "Chinese", "Hello", "Korean", "Taiwanese", "Thai"};
        for (int i = 0; i < 6; ++i) fresh.button.emplace_back(stage.Add<Image>());
    });
    EXPECT_EQ(page.languageText->Text(), "こんにちは");
    EXPECT_EQ(page.button[2]->color, BLACK);

    std::vector<Language> announced;
    // The listener reads selectedLanguage, which must therefore be set before the announcement
    // goes out.
    LanguageManager::onLanguageChanged.Add(page, [&] { announced.push_back(page.selectedLanguage); });
    page.SelectLanguage(5);
    EXPECT_EQ(announced, std::vector{TH});
    EXPECT_EQ(page.languageText->Text(), "Thai");
    EXPECT_EQ(page.languageText->Style().font, THAI);
    EXPECT_EQ(page.button[2]->color, WHITE);
    EXPECT_EQ(page.button[5]->color, BLACK);
}

TEST(LocalizeText, FollowsTheLanguageWhileEnabledAndCatchesUpAfterwards) {
    Stage stage;
    TextHandler& handler = AddHandler(stage);
    Label& label = AddLocalizedLabel(stage, [](LocalizeText& text) {
        text.messageKey = "Hello";
        text.allCaps = true;
    });
    EXPECT_EQ(label.Text(), "HELLO");
    handler.SetLanguage(DE);
    // The capital form of "ß" is "SS", so the text grows by a letter.
    EXPECT_EQ(label.Text(), "GRÜSS DICH");

    label.Owner().SetActive(false);
    handler.SetLanguage(JP);
    // An inactive label misses the change and catches up when it is activated again.
    EXPECT_EQ(label.Text(), "GRÜSS DICH");
    label.Owner().SetActive(true);
    EXPECT_EQ(label.Text(), "こんにちは");

    // Other code may write to the label right after its activation; the next frame puts the
    // localised text back.
    label.SetText("overwritten in the same frame");
    stage.Step();
    EXPECT_EQ(label.Text(), "こんにちは");
}

TEST(LocalizeText, FillsInAPlaceholderOnceItHasAValue) {
    Stage stage;
    AddHandler(stage);
    Label& label = AddLocalizedLabel(stage, [](LocalizeText& text) { text.replaceText = "NAME"; });
    auto& text = label.Owner().Get<LocalizeText>();
    text.UpdateKey("Greet");
    // As long as replacedText is unset, the placeholder stays readable. Once set, it replaces both
    // occurrences, but only when UpdateText is called.
    EXPECT_EQ(label.Text(), "Hi NAME and NAME");
    text.replacedText = "Ana";
    text.UpdateText();
    EXPECT_EQ(label.Text(), "Hi Ana and Ana");
    text.ClearKey();
    text.UpdateText();
    EXPECT_EQ(label.Text(), "");
}

TEST(LocalizeText, ALabelWithoutAKeyKeepsItsOwnFontExceptInThai) {
    Stage stage;
    TextHandler& handler = AddHandler(stage);
    Label& label = AddLocalizedLabel(stage, [](LocalizeText& text) { text.defaultfont = LATIN_BOLD; },
                                     {.size = 20, .bestFit = BestFit{10, 40}});
    EXPECT_EQ(label.Style().font, LATIN_BOLD);
    // The upper limit of the best fit is cut from 40 to the label's own size of 20.
    EXPECT_EQ(label.Style().bestFit, (BestFit{10, 20}));
    handler.SetLanguage(TH);
    // Thai overrides the label's own default font, even without a key; the text is left alone.
    EXPECT_EQ(label.Style().font, THAI);
    EXPECT_EQ(label.Text(), "as designed");
}

TEST(LocalizeText, FillsTheInputFieldOnItsObjectWhenAsked) {
    Stage stage;
    TextHandler& handler = AddHandler(stage);
    Label& label = AddLocalizedLabel(stage, [&](LocalizeText& text) {
        // The field shows its text in a label elsewhere, so the one on this object is not its
        // output.
        text.Owner().Add<InputField>().textLabel = stage.Add<Label>();
        text.messageKey = "Hello";
        text.b_input = true;
    });
    handler.SetLanguage(JP);
    EXPECT_EQ(label.Owner().Get<InputField>().Text(), "こんにちは");
}

TEST(LocalizeText, ARichLabelGetsOnlyFontAndSize) {
    Stage stage;
    TextHandler& handler = AddHandler(stage);
    Label& label = AddLocalizedLabel<RichLabel>(stage, [](LocalizeText& text) { text.messageKey = "Hello"; },
                                                {.size = 14.5f});
    handler.SetLanguage(TH);
    // The font comes from the rich slot, not the regular one, and the size of 14.5 loses its
    // fraction.
    EXPECT_EQ(label.Style().font, THAI_RICH);
    EXPECT_EQ(label.Style().size, 14);
    EXPECT_EQ(label.Text(), "as designed");
}

TEST(LocalizedImage, KeepsItsPictureInALanguageThatHasNone) {
    struct Blank : platform::Picture {
        Vec2 Size() const override { return {1, 1}; }
    };
    Stage stage;
    TextHandler& handler = AddHandler(stage);
    auto& localized = stage.Add<LocalizedImage>([](LocalizedImage& fresh) {
        fresh.Owner().Add<Image>();
        // Two separate pictures of the same kind, so only identity can tell them apart.
        fresh.EN_sprite = std::make_shared<Blank>();
        fresh.KR_sprite = std::make_shared<Blank>();
    });
    const Image& image = localized.Owner().Get<Image>();
    EXPECT_EQ(image.sprite, localized.EN_sprite);
    // Korean must come first: Japanese and German have no picture and keep the Korean one instead
    // of going back to the English one.
    for (const Language language : {KR, JP, DE}) {
        handler.SetLanguage(language);
        EXPECT_EQ(image.sprite, localized.KR_sprite) << LanguageName(language);
    }
}

TEST(TextBank, ReadsSemicolonRowsAndCatchesUpWithTheLanguage) {
    Stage stage;
    TextHandler& handler = AddHandler(stage);
    auto& bank = stage.Add<TextBank>();
    // The quoted field holds a semicolon that must not split it. The final row lacks a line end
    // and stays unread.
    bank.sourceTextAssets = Csvs({{EN, "A;\"x; y，\\nz\"\nA;\"again\"\nLast;unread"}, {DE, "A;einzig"}});
    EXPECT_EQ(bank.GetLocalizedText("A"), "x; y,\nz");
    EXPECT_EQ(bank.GetLocalizedText("Last"), "Last");
    EXPECT_EQ(stage.Logged("Please fix. Sheet ;\"again\" line: 3"), 1);
    handler.SetLanguage(DE);
    EXPECT_EQ(bank.GetLocalizedText("A"), "einzig");
}

TEST(TextBankFetcher, FillsItsLabelOncePerShowingAndThenRespacesTheColumn) {
    Stage stage;
    TextHandler& handler = AddHandler(stage);
    auto& column = stage.Canvas().Add<LayoutGroup>(Axis::Vertical);
    auto& bank = stage.Add<TextBank>();
    bank.sourceTextAssets = Csvs({{EN, "Step;step N"}, {DE, "Step;Schritt N"}});
    auto& fetcher = stage.Add<TextBankFetcher>([&](TextBankFetcher& fresh) {
        fresh.Owner().Add<Label>();
        fresh.textBank = bank;
        fresh.messageKey = "Step";
        fresh.replaceText = "N";
        fresh.replacedText = "two";
        fresh.allCaps = true;
    });
    // 0.6 s is still too early for the new spacing, and 0.2 s more is enough.
    stage.Run(0.6s);
    EXPECT_EQ(column.Rules().spacing, 0);
    handler.SetLanguage(DE);
    stage.Run(0.2s);
    EXPECT_EQ(column.Rules().spacing, 15);
    // German was chosen while the fetcher was showing, so the English text stays until it is
    // enabled again. The inserted "two" is in capitals too, like the rest.
    EXPECT_EQ(fetcher.text->Text(), "STEP TWO");

    fetcher.SetEnabled(false);
    fetcher.SetEnabled(true);
    stage.Step();
    EXPECT_EQ(fetcher.text->Text(), "SCHRITT TWO");
}

}  // namespace
}  // namespace foundation
