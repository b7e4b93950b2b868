#pragma once

#include <string>

#include "foundation/localisation/TextHandler.h"

namespace foundation {

/// Keeps the label on its object in the current language: text, font and size. A `RichLabel` gets only the
/// font and the size.
class LocalizeText : public Component {
public:
    /// With none, the label's text is left to others.
    std::string messageKey;
    TextHandler::MessageTextType messageType = TextHandler::MessageTextType::All;
    /// The input field on this object gets the text too.
    bool b_input = false;
    bool overwriteFont = true;
    bool allCaps = false;
    /// A placeholder in the text, and what stands in its place.
    std::string replaceText;
    std::string replacedText;
    /// For a label without a key, in every language but Thai.
    Font defaultfont;

    Event<> e_OnModFont;

    void UpdateText();
    void UpdateKey(std::string key);
    void ClearKey();
    void modFont();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Task UpdateAtEndOfFrame();
    void ShowMessage();
    void ChooseFontWithoutKey();

    Ref<TextHandler> textHandler;
    Ref<Label> uiText;
    Ref<RichLabel> sdfText;
    int initialFontsize = 0;
    Font initialFont;
    Font initialSdfFont;
};

}  // namespace foundation
