/*
 * Turns an Ogg clip in memory into frames at the mix rate, on demand. `Peek` calls `Refill` until
 * enough frames are ready, and `Refill` sends each decoded chunk through the resampler. A chunk
 * without frames means the end, where the callback chooses between a rewind and a short fade to
 * silence. `tail` follows the decoding, both to judge whether the clip is seamless and to smooth
 * the join.
 */
#include "desktop/sound/ClipStream.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr std::size_t CHUNK_FRAMES = 512;
/// How much of each end of a clip is looked at.
constexpr std::size_t EDGE_FRAMES = 128;
constexpr float AUDIBLE = 0.001f;
/// A clip whose end is this much softer than its beginning has died away.
constexpr float DECAY = 8;

float Level(std::span<const Frame> frames) {
    float level = 0;
    for (const Frame& frame : frames) level = std::max({level, std::abs(frame.x), std::abs(frame.y)});
    return level;
}

/// The frame that would come next, in a straight line.
Frame Continuation(std::span<const Frame> frames) {
    // With 0.2 and then 0.3 at the end, 0.4 is expected next.
    return frames.size() < 2 ? Frame{} : 2.f * frames.back() - frames[frames.size() - 2];
}

/// Takes the click out of a join whose sides do not meet.
void BendToStartAt(Frame start, std::span<Frame> frames) {
    const Frame jump = start - frames.front();
    // The whole jump is added to the first frame, half of it to frame 64 and nothing from frame
    // 128 on. Silent frames thus become a fade from `start`.
    for (std::size_t i = 0; i < std::min(frames.size(), EDGE_FRAMES); ++i)
        frames[i] += jump * (1 - static_cast<float>(i) / EDGE_FRAMES);
}

}  // namespace

ClipStream::ClipStream(const OggClip& clip, double startSeconds, StartsOver startsOver)
    : file(clip.Bytes()), resampler(file.Info().samplerate), startsOver(std::move(startsOver)) {
    // Read even when playback starts further on, because `BeginsAbruptly` and `IsSeamless` need
    // the level of the real beginning.
    const std::vector<Frame> head = Decode(EDGE_FRAMES);
    headLevel = Level(head);
    if (startSeconds > 0)
        sf_seek(file.Handle(), std::llround(startSeconds * file.Info().samplerate), SEEK_SET);
    else
        resampler.Convert(head, ready);
}

// The span points into `ready`, so a later `Peek` or `Drop` can invalidate it.
std::span<const Frame> ClipStream::Peek(std::size_t count) {
    while (ready.size() < count && !hasEnded) Refill();
    return std::span(ready).first(std::min(count, ready.size()));
}

void ClipStream::Drop(std::size_t count) {
    ready.erase(ready.begin(), ready.begin() + std::min(count, ready.size()));
}

bool ClipStream::BeginsAbruptly() const {
    return headLevel > AUDIBLE;
}

bool ClipStream::IsSeamless() const {
    // After a beginning at 0.4 the tail has to exceed 0.05; after one at 0.004 the floor of 0.001
    // applies.
    return BeginsAbruptly() && Level(tail) > std::max(AUDIBLE, headLevel / DECAY);
}

std::vector<Frame> ClipStream::Decode(std::size_t count) {
    const int channels = file.Info().channels;
    std::vector<float> samples(count * channels);
    std::vector<Frame> frames(std::max<sf_count_t>(0, sf_readf_float(file.Handle(), samples.data(), count)));
    // The first and last channel of each frame: samples 6 and 7 for stereo frame 3, and sample 3
    // twice for mono.
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = {samples[i * channels], samples[(i + 1) * channels - 1]};

    tail.insert(tail.end(), frames.begin(), frames.end());
    if (tail.size() > EDGE_FRAMES) tail.erase(tail.begin(), tail.end() - EDGE_FRAMES);
    return frames;
}

void ClipStream::Refill() {
    std::vector<Frame> frames = Decode(CHUNK_FRAMES);
    resampler.Convert(frames.empty() ? AfterTheEnd() : frames, ready);
}

std::vector<Frame> ClipStream::AfterTheEnd() {
    // Worked out before the rewind, since `Decode` replaces the tail with frames of the beginning.
    const Frame expected = Continuation(tail);
    std::vector<Frame> frames;
    if (startsOver(IsSeamless())) {
        sf_seek(file.Handle(), 0, SEEK_SET);
        frames = Decode(CHUNK_FRAMES);
    }
    // Also true when a rewound clip yields nothing, which keeps `Peek` from looping forever.
    hasEnded = frames.empty();
    // Gives the bend room to reach silence, and pushes out the last real frames that the resampler
    // holds back.
    if (hasEnded) frames.resize(EDGE_FRAMES);
    BendToStartAt(expected, frames);
    return frames;
}

}  // namespace desktop
