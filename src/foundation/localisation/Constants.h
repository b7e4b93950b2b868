#pragma once

#include "foundation/localisation/Language.h"

namespace foundation {

/// Figures that all localised labels share.
struct Constants {
    /// Points added to a label's designed size, by `Language` value.
    static constexpr std::array<int, LANGUAGES.size() + 1> fontSizeAdjustment{};
};

constexpr float AdjustedFontSize(int designedSize, Language language) {
    return static_cast<float>(designedSize +
                              Constants::fontSizeAdjustment.at(static_cast<std::size_t>(language)));
}

}  // namespace foundation
