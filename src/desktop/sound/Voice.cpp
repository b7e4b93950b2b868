/*
 * Plays one clip through two ramps, `gain` for the volume and `envelope` for fades. The source
 * only writes to `controls` under the mutex; the mixer copies them, then decodes and mixes without
 * the lock. The stream is opened when first needed and can be dropped and reopened at `played`.
 * Repeats add laps, and the closing of a voice to repeats is decided under the same lock, so a lap
 * is either accepted in time or refused.
 */
#include "desktop/sound/Voice.h"

#include <optional>
#include <stdexcept>

#include "desktop/sound/ClipStream.h"
#include "platform/Log.h"

namespace desktop {
namespace {

// Short, to keep the beginning of a clip crisp.
constexpr double ATTACK_SECONDS = 0.004;
constexpr double PAUSE_SECONDS = 0.01;
constexpr double RELEASE_SECONDS = 0.04;
/// A little over a frame, so that a fade made of one step a frame is a smooth line.
constexpr double VOLUME_SECONDS = 0.025;

/// The most of its beginning that a clip gives up to be in step with the one before.
constexpr std::size_t LONGEST_SHIFT = FramesIn(0.06);
constexpr std::size_t COMPARED_FRAMES = FramesIn(0.01);
constexpr float ALIKE = 0.7f;

// `b` has to be at least as long as `a`.
float Dot(std::span<const Frame> a, std::span<const Frame> b) {
    Frame sum{};
    for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
    return sum.x + sum.y;
}

/// Where `frames` are most like `pattern`, if they are alike anywhere.
std::optional<std::size_t> BestMatch(std::span<const Frame> pattern, std::span<const Frame> frames) {
    const float patternEnergy = Dot(pattern, pattern);
    std::optional<std::size_t> best;
    float bestLikeness = ALIKE;
    for (std::size_t shift = 0; shift + pattern.size() <= frames.size(); ++shift) {
        const auto piece = frames.subspan(shift, pattern.size());
        const float energy = std::sqrt(patternEnergy * Dot(piece, piece));
        // Divided by the energy so that loudness does not matter: a copy at half the level still
        // scores 1. Silence scores 0.
        const float likeness = energy > 0 ? Dot(pattern, piece) / energy : 0;
        // Ties go to the earlier shift, which gives up less of the beginning.
        if (likeness <= bestLikeness) continue;
        best = shift;
        bestLikeness = likeness;
    }
    return best;
}

bool IsLeaving(Voice::Order order) {
    return order == Voice::Order::Finish || order == Voice::Order::Stop;
}

}  // namespace

Voice::Voice(std::shared_ptr<const OggClip> clip, float volume, bool loops)
    : clip(std::move(clip)), controls{.volume = volume, .loops = loops} {}

// Defined here, where `ClipStream` is a complete type, as its `unique_ptr` requires.
Voice::~Voice() = default;

void Voice::Give(Order order) {
    const std::lock_guard lock(mutex);
    controls.order = order;
}

void Voice::Adjust(float volume, bool loops) {
    const std::lock_guard lock(mutex);
    controls.volume = volume;
    controls.loops = loops;
}

bool Voice::Repeat() {
    const std::lock_guard lock(mutex);
    if (!controls.takesRepeats) return false;
    // Takes back an earlier Finish, so the voice plays through its next lap.
    controls.order = Order::Play;
    ++controls.laps;
    return true;
}

bool Voice::TakeOverFrom(Voice& other) {
    if (!other.stream || !IsLeaving(other.ReadControls().order)) return false;
    if (!OpenStream() || !stream->BeginsAbruptly()) return false;
    const auto shift =
        BestMatch(other.stream->Peek(COMPARED_FRAMES), stream->Peek(LONGEST_SHIFT + COMPARED_FRAMES));
    if (!shift) return false;

    stream->Drop(*shift);
    // The dropped frames count as played, so the end of the lap still falls where the clip ends. A
    // shift of 441 frames is 0.01 s.
    played += static_cast<double>(*shift) / MIX_RATE;
    // As long as the other's fade out. The shorter attack in `AddTo` does not replace it, because
    // the target is 1 already.
    envelope.Aim(1, RELEASE_SECONDS);
    // Locked only after the `Peek` above, which can reach the other's `StartsOver` and so this
    // same mutex. The order is read again, since a repeat may have set it back to Play meanwhile.
    const std::lock_guard lock(other.mutex);
    if (other.controls.order == Order::Finish) other.controls.order = Order::Stop;
    return true;
}

void Voice::AddTo(std::span<Frame> mix) {
    if (!OpenStream()) return;
    const Controls now = ReadControls();
    // With 2 s and two laps this holds from 4 s on. It matters for a seamless clip, whose stream
    // does not end by itself.
    const bool isOvertime = played >= static_cast<double>(now.laps) * clip->Length();
    const bool stops = now.order == Order::Stop || (now.order == Order::Finish && isOvertime);
    gain.Aim(now.volume, VOLUME_SECONDS);
    if (stops)
        envelope.Aim(0, RELEASE_SECONDS);
    else if (now.order == Order::Pause)
        envelope.Aim(0, PAUSE_SECONDS);
    else
        envelope.Aim(1, ATTACK_SECONDS);

    const std::span<const Frame> frames = stream->Peek(mix.size());
    std::size_t used = 0;
    // A shut envelope uses no frames, so a paused voice keeps its place.
    for (; used < frames.size() && !envelope.IsShut(); ++used)
        mix[used] += frames[used] * (gain.Next() * envelope.Next());
    stream->Drop(used);
    played += static_cast<double>(used) / MIX_RATE;

    // A last, partial block is still mixed; the next call then finds no frames and ends the voice.
    if (frames.empty() || (stops && envelope.IsShut())) EndUnlessRepeated(now);
}

void Voice::Skip(double seconds) {
    stream.reset();
    // Shut, so that the voice fades in when it is heard again.
    envelope = Ramp();
    const Controls now = ReadControls();
    if (now.order == Order::Play) played += seconds;
    const bool hasRunOut = !now.loops && played >= static_cast<double>(now.laps) * clip->Length();
    // Unheard, a leaving voice needs no fade and can end at once.
    if (hasRunOut || IsLeaving(now.order)) EndUnlessRepeated(now);
}

Voice::Controls Voice::ReadControls() const {
    const std::lock_guard lock(mutex);
    return controls;
}

bool Voice::OpenStream() {
    if (stream || isOver) return !isOver;
    try {
        // After 5 s of a 2 s clip the stream opens at 1 s, in the third lap.
        stream = std::make_unique<ClipStream>(*clip, std::fmod(played, clip->Length()),
                                              [this](bool isSeamless) { return StartsOver(isSeamless); });
        lapsBegun = 1 + static_cast<int>(played / clip->Length());
        // Starts at the volume itself, leaving the fade in to the envelope.
        gain = Ramp(ReadControls().volume);
    } catch (const std::runtime_error& error) {
        platform::LogError("Cannot decode the clip {}: {}", clip->Name(), error.what());
        EndUnlessRepeated(ReadControls());
    }
    return stream != nullptr;
}

bool Voice::StartsOver(bool isSeamless) {
    const std::lock_guard lock(mutex);
    // Asked while decoding ahead, before the end is heard. After a refusal the stream cannot go
    // on, so later repeats are turned down and the source has to start a new voice.
    const bool startsOver = isSeamless || controls.loops || lapsBegun < controls.laps;
    if (startsOver)
        ++lapsBegun;
    else
        controls.takesRepeats = false;
    return startsOver;
}

void Voice::EndUnlessRepeated(const Controls& seen) {
    const std::lock_guard lock(mutex);
    // More laps than in the snapshot mean that a repeat was accepted in between, so the voice
    // lives on.
    if (controls.laps != seen.laps) return;
    controls.takesRepeats = false;
    isOver = true;
}

}  // namespace desktop
