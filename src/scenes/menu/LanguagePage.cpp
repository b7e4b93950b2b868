/*
 * Fills a page with a card for each language, under a line for the current one. The manager is
 * created first, because each card adds its name key and check mark to the manager's lists and
 * hands it an index when tapped.
 */
#include "scenes/menu/LanguagePage.h"

#include "foundation/localisation/LanguageManager.h"
#include "scenes/kit/Fonts.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

/// By list position. They are never translated: someone lost in a foreign language must find their own.
constexpr std::array<const char*, LANGUAGES.size()> OWN_NAMES = {
    "English", "简体中文",         "日本語",  "한국어", "繁體中文",   "ไทย",           "Türkçe", "Polski",
    "Deutsch", "Bahasa Indonesia", "Español", "Magyar", "Tiếng Việt", "Bahasa Melayu", "Română"};

void AddLanguage(Object& list, LanguageManager& manager, Language language) {
    const std::string name(LanguageName(language));
    const std::string nameKey = "UI_Language_" + name;
    // The lists inEnglish and button grow by one with each call, so their entry i belongs to the
    // i-th language added. This index fits them only while ListPosition agrees with the order of
    // LANGUAGES.
    const int index = ListPosition(language);
    manager.inEnglish.push_back(nameKey);

    Button& button = CardButton(list, name, [&](Object& row) {
        Column(row, {.name = "Names", .wish = {.flex = 1}}, [&](Object& names) {
            // Takes the font of the card's own language, not of the current one, as the name is
            // written in that language's script.
            FixedText(names, OWN_NAMES[index], theme::heading, FontOf(language));
            Text(names, nameKey, theme::caption);
        });
        manager.button.emplace_back(Icon(row, "check"));
    });
    button.onClick.Add(manager, &LanguageManager::SelectLanguage, index);
}

}  // namespace

UIObject& BuildLanguagePage(Object& canvas) {
    return SubPage(canvas, "LanguagePage", "UI_Language", [](Object& column) {
        auto& manager = column.Add<LanguageManager>();
        manager.pressedColor = theme::accent;
        manager.normalColor = TRANSPARENT;

        Column(column, {.name = "Current", .padding = {theme::gutter, theme::gutter, 0, theme::gap}},
               [&](Object& head) {
                   Text(head, "UI_CurrentLanguage", theme::caption);
                   manager.languageText = Value(head, "CurrentLanguage", theme::subtitle.OneLine());
               });
        PageBody(column, [&](Object& list) {
            for (Language language : LANGUAGES) AddLanguage(list, manager, language);
        });
    });
}

}  // namespace scenes
