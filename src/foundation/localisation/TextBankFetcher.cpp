/*
 * Writes a bank's text into a label at the end of the frame that enabled it, and sets the spacing
 * of the surrounding column after a delay. An update goes in a fixed order: font size, text,
 * capitals, layout.
 */
#include "foundation/localisation/TextBankFetcher.h"

#include <cmath>

#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "formats/Text.h"
#include "foundation/localisation/Constants.h"
#include "foundation/localisation/TextHandler.h"

namespace foundation {
namespace {

constexpr float RESPACE_DELAY = 0.7f;
constexpr float COLUMN_SPACING = 15;

}  // namespace

void TextBankFetcher::OnCreate() {
    if (!text) text = Owner().Find<Label>();
    // Each later adjustment starts from this size, so repeated updates do not compound.
    if (text) initialFontsize = static_cast<int>(std::lrint(text->Style().size));
}

void TextBankFetcher::OnEnable() {
    if (text) Start(UpdateAtEndOfFrame());
}

Task TextBankFetcher::UpdateAtEndOfFrame() {
    co_await EndOfFrame();
    UpdateText();
}

void TextBankFetcher::UpdateText() {
    if (overwriteFont) modFont();
    if (!messageKey.empty())
        text->SetText(FillIn(textBank->GetLocalizedText(messageKey), replaceText, replacedText));
    // This reads the label back, so with no `messageKey` it capitalises the text that is already
    // there.
    if (allCaps) text->SetText(formats::ToUpper(text->Text()));
    Ui().UpdateLayout();
    Start(RespaceColumn());
}

void TextBankFetcher::modFont() {
    text->SetFontSize(AdjustedFontSize(initialFontsize, TextHandler::GetLanguage()));
}

Task TextBankFetcher::RespaceColumn() {
    co_await Seconds(RESPACE_DELAY);
    const Object* parent = text->Owner().Parent();
    LayoutGroup* group = parent ? parent->Find<LayoutGroup>() : nullptr;
    // A parent without a group, or with one that is not vertical, keeps its spacing.
    if (!group || group->Direction() != Axis::Vertical) co_return;
    group->SetSpacing(COLUMN_SPACING);
    Ui().UpdateLayout();
}

}  // namespace foundation
