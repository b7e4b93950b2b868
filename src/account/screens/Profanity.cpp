#include "account/screens/Profanity.h"

#include <algorithm>

#include "formats/Text.h"

namespace account {
namespace {

std::string Normalised(std::string_view text) {
    return formats::ReplaceAll(formats::Trim(formats::ToLower(text)), " ", "");
}

}  // namespace

void Profanity::OnCreate() {
    for (const std::string& line : formats::SplitLines(textAsset.text)) {
        // An empty word would be found in every name.
        if (std::string word = Normalised(line); !word.empty()) stringArray.push_back(std::move(word));
    }
}

bool Profanity::IsBadWord(std::string_view text) const {
    const std::string normalised = Normalised(text);
    return std::ranges::any_of(stringArray,
                               [&](const std::string& word) { return formats::Contains(normalised, word); });
}

}  // namespace account
