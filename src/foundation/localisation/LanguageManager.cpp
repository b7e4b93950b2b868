/*
 * Passes the user's choice to `TextHandler` and shows the language that it reports back.
 */
#include "foundation/localisation/LanguageManager.h"

#include "foundation/localisation/TextHandler.h"

namespace foundation {

void LanguageManager::OnEnable() {
    ShowCurrentLanguage();
    PressedButton(ListPosition(selectedLanguage));
}

void LanguageManager::SelectLanguage(int index) {
    PressedButton(index);
    // Has to come before `ShowCurrentLanguage`, which reads the language from `TextHandler`. The
    // event goes last, so listeners find the page updated.
    TextHandler::instance->SetLanguage(index);
    ShowCurrentLanguage();
    UseLocalizedFont(*languageText);
    onLanguageChanged.Raise();
}

void LanguageManager::PressedButton(int value) {
    for (int i = 0; i < std::ssize(button); ++i) button[i]->color = i == value ? pressedColor : normalColor;
}

void LanguageManager::ShowCurrentLanguage() {
    selectedLanguage = TextHandler::GetLanguage();
    languageText->SetText(Localized(inEnglish.at(ListPosition(selectedLanguage))));
}

}  // namespace foundation
