#pragma once

// One call of each animal. No two calls are quite alike.

#include "content/synth/dsp/Noise.h"

namespace content::synth {

using Call = Signal (*)(Random& random);

Signal Blackbird(Random& random);
Signal Chaffinch(Random& random);
Signal Cuckoo(Random& random);
Signal GreatTit(Random& random);
Signal WillowWarbler(Random& random);
Signal Owl(Random& random);
Signal Frog(Random& random);

/// One chirp. Each cricket keeps to its own pitch.
Signal Cricket(double hz, int pulses);

}  // namespace content::synth
