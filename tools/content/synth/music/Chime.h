#pragma once

#include <string_view>

#include "content/synth/dsp/Mix.h"
#include "content/synth/music/Instruments.h"

namespace content::synth {

/// A few quick notes that mark an event.
struct Chime {
    Instrument instrument;
    std::string_view notes;
    double beatSeconds;
    double seconds;
};

Mix Ring(const Chime& chime);

}  // namespace content::synth
