#pragma once

#include <string_view>
#include <vector>

namespace content::synth {

struct Note {
    double hz;
    /// Both in beats.
    double start, length;
};

struct Phrase {
    std::vector<Note> notes;
    double beats = 0;
};

/// Reads notes such as "Eb4 F#5:1.5 -:2": a pitch, or a dash for a rest, then the beats unless they are one.
/// The tuning is equal, with G3 on the drone. Throws std::invalid_argument for an unknown pitch.
Phrase ReadPhrase(std::string_view text);

}  // namespace content::synth
