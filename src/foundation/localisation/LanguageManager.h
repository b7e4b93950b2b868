#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Label.h"
#include "foundation/Prelude.h"
#include "foundation/localisation/Language.h"

namespace foundation {

/// The language page: a button per language, and the name of the current one. Lists and indices go by a
/// language's list position.
class LanguageManager : public Component {
public:
    /// After the user has picked a language.
    static inline Event<> onLanguageChanged;

    Language selectedLanguage = Language::EN;
    Ref<Label> languageText;
    /// The message keys of the languages' names.
    std::vector<std::string> inEnglish;
    std::vector<Ref<Graphic>> button;
    Color pressedColor = WHITE;
    Color normalColor = WHITE;

    void SelectLanguage(int index);
    void PressedButton(int value);

private:
    void OnEnable() override;

    void ShowCurrentLanguage();
};

}  // namespace foundation
