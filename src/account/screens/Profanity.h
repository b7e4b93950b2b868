#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/Prelude.h"
#include "foundation/helpers/TextAsset.h"

namespace account {

/// Keeps listed words out of users' names.
class Profanity : public Component {
public:
    /// One word a line. A word is found inside any other, so none may be a part of an ordinary name.
    TextAsset textAsset;

    /// Whatever the letter case, and across blanks.
    bool IsBadWord(std::string_view text) const;

private:
    void OnCreate() override;

    std::vector<std::string> stringArray;
};

}  // namespace account
