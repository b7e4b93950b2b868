#pragma once

#include <memory>
#include <string>

#include "desktop/sound/LoopbackSound.h"
#include "rig/Recording.h"

class SndfileHandle;

namespace journey {

/// While it lives, it writes the mix to a WAV file and keeps the latest of it for checks.
class SoundRecorder {
public:
    static constexpr double KEPT_SECONDS = 60;

    /// Throws `Failure` when the file cannot be written.
    SoundRecorder(desktop::LoopbackSound& sound, const std::string& wavFile);
    ~SoundRecorder();

    /// Throws `Failure` when that much is not there.
    rig::Recording Last(double seconds) const;
    /// Since the recording began.
    float Peak() const { return peak; }

private:
    void Take(std::span<const desktop::Frame> frames);

    desktop::LoopbackSound& sound;
    std::unique_ptr<SndfileHandle> file;
    rig::Recording latest;
    float peak = 0;
};

}  // namespace journey
