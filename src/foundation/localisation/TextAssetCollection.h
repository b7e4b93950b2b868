#pragma once

#include <string>
#include <vector>

#include "foundation/helpers/TextAsset.h"

namespace foundation {

/// The classification of a text bank, and the scope of a lookup.
enum class MessageText { All, UI, Game, Other, Custom };

/// A built-in text bank: the same keys in every language.
struct TextAssetCollection {
    std::string name;
    /// One CSV per language, at its list position.
    std::vector<TextAsset> csvList;
    MessageText classification = MessageText::UI;

    /// Reads `assets/text/<bankName>/<LANG>.csv` for every language, and parses none. A file that cannot be
    /// read is logged and counts as empty.
    static TextAssetCollection Load(const std::string& bankName,
                                    MessageText classification = MessageText::UI);
};

}  // namespace foundation
