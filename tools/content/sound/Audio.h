#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Uncompressed sound. The channels' samples take turns.
struct Audio {
    int sampleRate = 0;
    int channels = 1;
    std::vector<float> samples;

    std::size_t Frames() const { return samples.size() / channels; }
    std::size_t FramesIn(double seconds) const { return static_cast<std::size_t>(seconds * sampleRate); }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

/// Reads WAV or Ogg Vorbis. Throws when the bytes are neither.
Audio Decode(std::string_view bytes);

/// Ogg Vorbis at a quality from 0 to 1. The same sound always gives the same bytes.
std::string EncodeVorbis(const Audio& audio, double quality);

}  // namespace content
