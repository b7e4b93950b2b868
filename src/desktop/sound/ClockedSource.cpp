/*
 * Tracks a play position by the time passed to `Advance`, and turns each call into orders for a
 * voice shared with the mixer. While the state is Playing or Paused there is a voice; after a stop
 * near the end it may linger, so that `Play` can add a lap to it instead of starting another.
 */
#include "desktop/sound/ClockedSource.h"

#include "desktop/sound/Voice.h"

namespace desktop {
namespace {

/// A stop or a restart this close to the end of a clip was meant for the end itself.
constexpr double JOIN_SECONDS = 0.06;

}  // namespace

ClockedSource::~ClockedSource() {
    ClockedSource::Stop();
}

// The old voice goes before the clip is replaced, because `Stop` measures against the old clip's
// length.
void ClockedSource::SetClip(std::shared_ptr<const platform::AudioClip> newClip) {
    if (newClip == clip) return;
    LetVoiceGo();
    clip = std::move(newClip);
}

void ClockedSource::SetVolume(float newVolume) {
    // NaN fails the comparison and becomes 0.
    volume = newVolume > 0 ? std::min(newVolume, 1.f) : 0;
    AdjustVoice();
}

void ClockedSource::SetLoop(bool loop) {
    loops = loop;
    AdjustVoice();
}

void ClockedSource::Play() {
    if (!clip) return;
    const bool goesOn = voice && IsAtTheEnd() && voice->Repeat();
    if (!goesOn) {
        // Leaves the old voice finishing or stopping, which is what lets the new one take over
        // from it in the mixer.
        LetVoiceGo();
        voice = std::make_shared<Voice>(std::static_pointer_cast<const OggClip>(clip), volume, loops);
        mixer.Add(voice);
    }
    state = State::Playing;
    position = 0;
    // Comes after the change of state, since a stopped source passes nothing on. A repeated voice
    // catches up here.
    AdjustVoice();
}

void ClockedSource::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    voice->Give(Voice::Order::Pause);
}

void ClockedSource::UnPause() {
    if (state != State::Paused) return;
    state = State::Playing;
    voice->Give(Voice::Order::Play);
}

void ClockedSource::Stop() {
    if (voice && IsAtTheEnd()) {
        voice->Give(Voice::Order::Finish);
    } else if (voice) {
        voice->Give(Voice::Order::Stop);
        voice.reset();
    }
    state = State::Stopped;
}

void ClockedSource::Advance(double seconds) {
    // Before the time is added: the app gets its turn after a frame of any length.
    if (voice && position > clip->Length() + JOIN_SECONDS) LetVoiceGo();
    // A stopped source still counts on while it has a voice. A clip of 2 s stops at 2 s, and its
    // voice is let go once the position has passed 2.06 s.
    if (!voice || state == State::Paused) return;
    position += seconds;
    if (state != State::Playing || position < clip->Length()) return;
    if (loops)
        position = std::fmod(position, clip->Length());
    else
        state = State::Stopped;
}

void ClockedSource::AdjustVoice() {
    if (state != State::Stopped) voice->Adjust(volume, loops);
}

void ClockedSource::LetVoiceGo() {
    // `Stop` keeps a voice that is finishing, hence the reset. The mixer's own share lets it sound
    // to its end.
    Stop();
    voice.reset();
}

bool ClockedSource::IsAtTheEnd() const {
    const double length = clip->Length();
    // From 1.94 s in a clip of 2 s, but from 0.075 s in one of 0.1 s, where a quarter is the
    // smaller margin.
    return !loops && state != State::Paused && position >= length - std::min(JOIN_SECONDS, length / 4);
}

}  // namespace desktop
