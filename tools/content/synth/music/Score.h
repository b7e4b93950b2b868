#pragma once

#include <string_view>

#include "content/synth/dsp/Reverb.h"
#include "content/synth/music/Instruments.h"

namespace content::synth {

struct Bar {
    /// The bass note, then the upper voices from the lowest.
    std::string_view chord;
    std::string_view melody;
};

struct Player {
    Instrument instrument;
    /// In decibels, against the other players.
    double level;
};

/// A piece whose bars share the loop equally, the last leading back to the first.
struct Score {
    Player lead, pad, accompanist;
    /// The accompanist's even steps through each bar: 1 to 3 are the upper voices, 4 to 6 the same an octave
    /// higher, and a dot is a rest.
    std::string_view figure;
    Room room;
    std::vector<Bar> bars;
};

/// Throws std::invalid_argument when the melodies of two bars differ in length.
Mix Perform(const Score& score);

}  // namespace content::synth
