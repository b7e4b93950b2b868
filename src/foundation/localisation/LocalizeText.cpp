/*
 * Remembers the label's designed font and size at creation, then applies the current language on
 * enabling and at each language change. `UpdateText` is the common path: it restyles first, then
 * sets the message and its font, then the capitals. Without a `TextHandler` it does nothing.
 */
#include "foundation/localisation/LocalizeText.h"

#include <cmath>

#include "engine/ui/controls/InputField.h"
#include "formats/Text.h"
#include "foundation/localisation/Constants.h"

namespace foundation {
namespace {

void Restyle(Label& label, const Font& font, const Font& fallback, float size) {
    LabelStyle style = label.Style();
    // A language without a font of its own gets the designed one back.
    style.font = font.families.empty() ? fallback : font;
    style.size = size;
    label.SetStyle(std::move(style));
}

void LimitBestFit(Label& label, float size) {
    LabelStyle style = label.Style();
    if (!style.bestFit) return;
    style.bestFit->maxSize = size;
    label.SetStyle(std::move(style));
}

}  // namespace

void LocalizeText::OnCreate() {
    Label* label = Owner().Find<Label>();
    if (!label) return;
    // Kept from creation, so that each adjustment starts from the designed size and repeated
    // language changes do not add up.
    initialFontsize = static_cast<int>(std::lrint(label->Style().size));
    sdfText = Owner().Find<RichLabel>();
    if (sdfText) {
        initialSdfFont = label->Style().font;
    } else {
        uiText = label;
        initialFont = label->Style().font;
    }
}

void LocalizeText::OnEnable() {
    textHandler = TextHandler::instance;
    if (!textHandler) return;
    textHandler->e_languageChanged.Add(*this, &LocalizeText::UpdateText);
    if (!uiText) return;
    UpdateText();
    // The second pass picks up a key or replacement that other code sets on the fields during this
    // frame.
    Start(UpdateAtEndOfFrame());
}

void LocalizeText::OnDisable() {
    if (textHandler) textHandler->e_languageChanged.Remove(*this);
}

Task LocalizeText::UpdateAtEndOfFrame() {
    co_await EndOfFrame();
    UpdateText();
}

void LocalizeText::UpdateKey(std::string key) {
    messageKey = std::move(key);
    UpdateText();
}

void LocalizeText::ClearKey() {
    messageKey.clear();
    // `uiText` is unset when there is a `RichLabel`, so the label is looked up again.
    if (Label* label = Owner().Find<Label>()) label->SetText("");
}

void LocalizeText::UpdateText() {
    if (!textHandler) return;
    // Runs first, because it sets the localized font and would otherwise replace the `defaultfont`
    // chosen below.
    if (overwriteFont) modFont();
    if (!uiText) return;
    if (messageKey.empty()) {
        ChooseFontWithoutKey();
    } else {
        ShowMessage();
    }
    // Works on the text the label holds, so text set by others is capitalized too. The input field
    // was given its text before this step.
    if (allCaps) uiText->SetText(formats::ToUpper(uiText->Text()));
}

void LocalizeText::ShowMessage() {
    const std::string text =
        FillIn(textHandler->GetLocalizedText(messageKey, messageType), replaceText, replacedText);
    UseLocalizedFont(*uiText);
    uiText->SetText(text);
    if (b_input) Owner().Get<InputField>().SetText(text);
}

void LocalizeText::ChooseFontWithoutKey() {
    if (defaultfont.families.empty() || TextHandler::GetLanguage() == Language::TH) {
        UseLocalizedFont(*uiText);
    } else {
        uiText->SetFont(defaultfont);
    }
}

void LocalizeText::modFont() {
    if (!textHandler) return;
    const float size = AdjustedFontSize(initialFontsize, TextHandler::GetLanguage());
    if (uiText) {
        Restyle(*uiText, textHandler->GetLocalizedFont(), initialFont, size);
        LimitBestFit(*uiText, size);
    }
    if (sdfText) Restyle(*sdfText, textHandler->GetLocalizedSdfFont(), initialSdfFont, size);
    // Raised after the restyling, so listeners see the new font and size.
    e_OnModFont.Raise();
}

}  // namespace foundation
