#pragma once

#include "content/synth/dsp/Signal.h"

namespace content::synth {

/// Plays one note that is held for `seconds`. The sound is longer, by its release.
using Instrument = Signal (*)(double hz, double seconds);

// Struck and plucked: they ring on, however short the note.
Signal ElectricPiano(double hz, double seconds);
Signal FeltPiano(double hz, double seconds);
Signal GlassBell(double hz, double seconds);
Signal Harp(double hz, double seconds);
Signal Kalimba(double hz, double seconds);

// Blown.
Signal Flute(double hz, double seconds);
Signal Horn(double hz, double seconds);

// Slow: each note fades in while the one before fades out.
constexpr double PAD_FADE_SECONDS = 1.8;
Signal AiryPad(double hz, double seconds);
Signal WarmPad(double hz, double seconds);

/// Short, because two low notes that overlap would throb like the binaural beats.
constexpr double BASS_FADE_SECONDS = 0.4;
Signal SoftBass(double hz, double seconds);

}  // namespace content::synth
