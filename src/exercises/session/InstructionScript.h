#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/localisation/Language.h"

namespace exercises {

/// One line of guidance, as one language gets it.
struct InstructionRow {
    enum class BoxType { None, Scrolling, Still };

    BoxType box = BoxType::None;
    /// Seconds from the start of the row before, or of the script.
    float delay = 0;
    float screenTime = 0;
    std::string textKey;
    /// The name of an `SFX` track, with the language's prefix. Empty for a silent row.
    std::string voice;

    bool operator==(const InstructionRow&) const = default;
};

struct InstructionScript {
    std::vector<InstructionRow> rows;
    /// The lines that could not be read, which have no row.
    std::vector<std::string> malformedLines;
};

/// Reads a header and then lines of `type;delay;screen time;text key;voice;Chinese voice`. A time is one
/// number, or three: for most languages, for Chinese and for Malay.
InstructionScript ParseInstructionScript(std::string_view text, foundation::Language language);

/// All the delays and the last screen time, in seconds.
float ScriptLength(const std::vector<InstructionRow>& rows);

}  // namespace exercises
