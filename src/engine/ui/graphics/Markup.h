#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Typesetter.h"

namespace engine {

struct StyledText {
    std::string text;
    std::vector<platform::TextSpan> spans;
};

/// Reads `<b>` and `<color=#RRGGBB>` with their closing tags. Anything else stays in the text as it stands.
StyledText ParseMarkup(std::string_view markup);

}  // namespace engine
