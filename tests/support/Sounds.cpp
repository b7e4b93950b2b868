/*
 * Encodes tones as Ogg Vorbis clips and records what a rig plays. ToneClip wraps the bytes of
 * ToneOgg, which OggFile makes through a temporary file. A Listener collects the frames that the
 * sound device passes to it while the rig runs.
 */
#include "support/Sounds.h"

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <tuple>

#include <sndfile.hh>

#include "desktop/sound/OggClip.h"
#include "support/TemporaryFolder.h"

namespace support {
namespace {

// The samples of a frame stand side by side, channel after channel. The file is closed on return,
// so the caller can read it.
void Encode(const std::string& path, double seconds, int channels, int rate,
            const std::function<double(int, double)>& sample) {
    SndfileHandle file(path, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, channels, rate);
    const long frames = std::lround(seconds * rate);
    std::vector<double> block;
    for (long frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel)
            block.push_back(sample(channel, static_cast<double>(frame) / rate));
        // The encoder keeps what it is given on the stack.
        if (block.size() < 4096 && frame + 1 < frames) continue;
        // Counts samples, not frames: a full stereo block is 4096 samples, or 2048 frames. The
        // last block may be shorter.
        file.write(block.data(), std::ssize(block));
        block.clear();
    }
}

}  // namespace

std::string OggFile(double seconds, int channels, int rate,
                    const std::function<double(int, double)>& sample) {
    const TemporaryFolder folder;
    const std::string path = folder.Folder() + "/clip.ogg";
    Encode(path, seconds, channels, rate, sample);
    // Reads everything into the string before the folder goes.
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

std::string ToneOgg(double seconds, double leftHz, double rightHz) {
    // Each tone is encoded once per run and then served from here.
    static std::map<std::tuple<double, double, double>, std::string> encoded;
    std::string& bytes = encoded[{seconds, leftHz, rightHz}];
    if (bytes.empty()) {
        bytes = OggFile(seconds, 2, desktop::MIX_RATE, [&](int channel, double time) {
            return TONE_AMPLITUDE * std::sin(2 * std::numbers::pi * (channel == 0 ? leftHz : rightHz) * time);
        });
    }
    return bytes;
}

std::shared_ptr<const platform::AudioClip> ToneClip(std::string name, double seconds, double leftHz,
                                                    double rightHz) {
    return std::make_shared<desktop::OggClip>(std::move(name), ToneOgg(seconds, leftHz, rightHz));
}

Listener::Listener(rig::Rig& rig) : rig(rig) {
    // The callback holds this object, so the destructor has to remove it.
    rig.device.sound.SetListener([this](std::span<const desktop::Frame> frames) {
        all.frames.insert(all.frames.end(), frames.begin(), frames.end());
    });
}

Listener::~Listener() {
    rig.device.sound.SetListener({});
}

Recording Listener::Hear(rig::Duration duration) {
    // An index, because the vector may move its frames as it grows. With 100 frames heard before,
    // the result starts at frame 100, while the full recording stays in all.
    const std::size_t before = all.frames.size();
    rig.Run(duration);
    return {{all.frames.begin() + before, all.frames.end()}};
}

}  // namespace support
