#pragma once

#include "content/synth/dsp/Mix.h"

namespace content::synth {

struct Room {
    /// The time in which an echo falls by 60 dB.
    double seconds;
    /// The level of the echoes: at 1 they are about as loud as the sound itself.
    double wet;
};

/// Adds the room's echoes. Those of the end of the mix are heard at its start.
void Reverberate(Mix& mix, Room room);

}  // namespace content::synth
