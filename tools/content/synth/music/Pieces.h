#pragma once

// The music of the five sceneries. Every key holds G, the drone of the beats, and no voice goes between E3
// and B3, where the beats are.

#include "content/synth/music/Score.h"

namespace content::synth {

Score BeachPiece();
Score ForestPiece();
Score SkyPiece();
Score SnowPiece();
Score SunsetPiece();

}  // namespace content::synth
