#pragma once

#include <array>

#include "content/synth/dsp/Signal.h"

namespace content::synth {

constexpr double LEFT = -1;
constexpr double RIGHT = 1;

struct Placement {
    double time = 0;
    double gain = 1;
    /// From LEFT to RIGHT.
    double pan = 0;
};

/// A circle of stereo sound: what is added past its end comes round at its start, so it always loops.
class Mix {
public:
    std::array<Signal, CHANNELS> channels;

    explicit Mix(double seconds = LOOP_SECONDS);

    void Add(const Signal& sound, Placement placement);
    /// Adds a layer of the same length, brought to a loudness in LUFS.
    void AddLayer(const Mix& layer, double loudness);

    void SetLoudness(double loudness);
    /// Takes out rumble and the band of the binaural beats, and softens the top.
    void MakeRoomForBeats();
    /// For a clip that is played once: starts it from silence and ends it in silence.
    void FadeEnds(double attack, double release);

    std::vector<float> Interleaved() const;

private:
    /// In LUFS, without gating.
    double Loudness() const;
};

}  // namespace content::synth
