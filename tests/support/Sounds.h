#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Sound.h"
#include "rig/Recording.h"
#include "rig/Rig.h"

namespace support {

using rig::Ear;
using rig::Recording;

constexpr float TONE_AMPLITUDE = 0.25f;

/// An Ogg Vorbis file of `sample(channel, seconds)`.
std::string OggFile(double seconds, int channels, int rate, const std::function<double(int, double)>& sample);
/// An Ogg Vorbis file with a sine in each ear. 0 Hz is silence.
std::string ToneOgg(double seconds, double leftHz = 440, double rightHz = 440);
/// The same as a clip. Encoding takes about 10 ms for each second, once in a process.
std::shared_ptr<const platform::AudioClip> ToneClip(std::string name, double seconds, double leftHz = 440,
                                                    double rightHz = 440);

/// Records the mix while it lives. A change is heard in full within 0.1 s, and the end of a tone within 0.2
/// s.
class Listener {
public:
    explicit Listener(rig::Rig& rig);
    ~Listener();

    /// Lets the time pass, and returns what was played in it.
    Recording Hear(rig::Duration duration);
    const Recording& All() const { return all; }

private:
    rig::Rig& rig;
    Recording all;
};

}  // namespace support
