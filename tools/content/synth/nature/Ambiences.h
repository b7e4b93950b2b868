#pragma once

// What is heard in each of the five sceneries, as a loop.

#include "content/synth/dsp/Mix.h"

namespace content::synth {

/// Waves that build, break and wash back.
Mix Surf();
/// Five kinds of bird over rustling leaves.
Mix Woodland();
/// Gusts that pass from left to right.
Mix HighWind();
/// Hushed air, steps in snow and creaking trees.
Mix Snowfall();
/// Crickets, frogs and a far owl.
Mix Evening();

}  // namespace content::synth
