#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/sound/Audio.h"
#include "foundation/localisation/Language.h"

namespace content {

/// A speech synthesiser, set up to speak one language calmly.
struct Voice {
    foundation::Language language;
    /// Given a text as one more argument, this writes a mono WAV to its standard output.
    std::vector<std::string> command;

    /// A bank's text as a finished stereo clip. Any thread may call.
    Audio Speak(std::string_view text, int sampleRate) const;
};

/// One for each set of voice tracks, English first.
std::span<const Voice> Voices();

}  // namespace content
