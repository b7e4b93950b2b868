#pragma once

#include <string>

#include "engine/ui/graphics/Label.h"
#include "foundation/localisation/TextBank.h"

namespace foundation {

/// Fills a label from a scene's `TextBank` each time it is enabled. It does not follow a change of language
/// while it is shown.
class TextBankFetcher : public Component {
public:
    Ref<TextBank> textBank;
    std::string messageKey;
    bool overwriteFont = true;
    bool allCaps = false;
    /// A placeholder in the text, and what stands in its place.
    std::string replaceText;
    std::string replacedText;
    /// The label on this object, unless another is given.
    Ref<Label> text;

    void UpdateText();
    void modFont();

private:
    void OnCreate() override;
    void OnEnable() override;

    Task UpdateAtEndOfFrame();
    Task RespaceColumn();

    int initialFontsize = 0;
};

}  // namespace foundation
