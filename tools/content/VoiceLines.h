#pragma once

#include <string>
#include <vector>

#include "content/speech/Voice.h"
#include "platform/Files.h"

namespace content {

/// What one voice says on one track.
struct VoiceLine {
    std::string track;
    const Voice* voice;
    std::string text;
};

/// Each row of audio/VoiceLines.csv in every voice whose language has its text. A written reading takes the
/// place of the text. Throws, naming the row, when one cannot be right.
std::vector<VoiceLine> ReadVoiceLines(const platform::Files& project);

}  // namespace content
