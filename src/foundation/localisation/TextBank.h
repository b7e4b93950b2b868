#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Prelude.h"
#include "foundation/localisation/MessageTable.h"

namespace foundation {

/// The texts of one scene, kept apart from the app-wide tables. It catches up with the language when it is
/// asked for a text.
class TextBank : public Component {
public:
    /// One CSV per language, at its list position. Fields are separated by semicolons, the first line is a
    /// header, and the last row needs a line feed after it unless it is the only one.
    std::vector<TextAsset> sourceTextAssets;

    void UpdateDictionary();
    /// A key that the bank lacks comes back as it is.
    std::string GetLocalizedText(std::string_view messageKey);

private:
    void OnStart() override { UpdateDictionary(); }

    MessageTable messageLookup;
    Language languageBeingUsed = Language::NONE;
};

/// The table of one language's CSV. Bad and repeated rows are logged and left out.
MessageTable ParseSceneBank(const TextAsset& csv);

}  // namespace foundation
