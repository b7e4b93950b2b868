#pragma once

#include <functional>
#include <string>
#include <vector>

namespace content::synth {

constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS = 2;

/// A clip that is computed rather than recorded. Rendering is deterministic and shares no state, so clips
/// may be rendered side by side.
struct Clip {
    /// The name of its track.
    std::string name;
    /// Left and right samples in turn, at the level at which they are to be played.
    std::function<std::vector<float>()> render;
};

/// The binaural beats, each scenery's music and ambience, and the chimes.
std::vector<Clip> Clips();

}  // namespace content::synth
