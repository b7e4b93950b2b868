/*
 * Listens to the mixed sound: each block of frames goes into a 16-bit stereo WAV file, raises the
 * overall peak and joins a rolling buffer, from which Last cuts the newest seconds. The listener
 * holds a pointer to the recorder, so the destructor takes it away again.
 */
#include "journey/SoundRecorder.h"

#include <algorithm>

#include <sndfile.hh>

#include "journey/Failure.h"

namespace journey {

/// A wait lasts a whole number of frames, and so may fall a little short.
constexpr double LEEWAY_SECONDS = 0.02;

SoundRecorder::SoundRecorder(desktop::LoopbackSound& sound, const std::string& wavFile)
    : sound(sound),
      file(std::make_unique<SndfileHandle>(wavFile, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2,
                                           desktop::MIX_RATE)) {
    if (file->error()) throw Failure("cannot write {}: {}", wavFile, file->strError());
    // Without this, samples beyond full scale would wrap around when they are turned into 16-bit
    // numbers.
    file->command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
    sound.SetListener([this](std::span<const desktop::Frame> frames) { Take(frames); });
}

SoundRecorder::~SoundRecorder() {
    sound.SetListener({});
}

rig::Recording SoundRecorder::Last(double seconds) const {
    if (seconds <= 0 || seconds > KEPT_SECONDS)
        throw Failure("a check looks back between 0 and {} seconds", KEPT_SECONDS);
    if (seconds > latest.Seconds() + LEEWAY_SECONDS)
        throw Failure("only {:.2f} seconds have been recorded", latest.Seconds());
    return latest.Last(seconds);
}

void SoundRecorder::Take(std::span<const desktop::Frame> frames) {
    // Reads the samples on from the first frame's x, so a block must not be empty.
    if (file->writef(&frames.front().x, std::ssize(frames)) != std::ssize(frames))
        throw Failure("cannot write the recording: {}", file->strError());
    peak = std::max(peak, rig::Recording{{frames.begin(), frames.end()}}.Peak());
    latest.frames.insert(latest.frames.end(), frames.begin(), frames.end());
    // Trims to 60 seconds only once more than 120 are held, so the buffer is not copied at every
    // block.
    if (latest.Seconds() > 2 * KEPT_SECONDS) latest = latest.Last(KEPT_SECONDS);
}

}  // namespace journey
