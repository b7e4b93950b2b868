#pragma once

#include "desktop/sound/Mixer.h"
#include "platform/Sound.h"

namespace desktop {

/// A source that keeps its own time by the frame clock. It gives orders to a voice, and never asks how far
/// that has got.
class ClockedSource : public platform::AudioSource {
public:
    explicit ClockedSource(Mixer& mixer) : mixer(mixer) {}
    ~ClockedSource() override;

    void SetClip(std::shared_ptr<const platform::AudioClip> clip) override;
    const std::shared_ptr<const platform::AudioClip>& Clip() const override { return clip; }
    void SetVolume(float volume) override;
    float Volume() const override { return volume; }
    void SetLoop(bool loop) override;
    void Play() override;
    void Pause() override;
    void UnPause() override;
    void Stop() override;
    bool IsPlaying() const override { return state == State::Playing; }

    void Advance(double seconds);

private:
    enum class State { Stopped, Playing, Paused };

    void AdjustVoice();
    void LetVoiceGo();
    bool IsAtTheEnd() const;

    Mixer& mixer;
    std::shared_ptr<const platform::AudioClip> clip;
    float volume = 1;
    bool loops = false;
    State state = State::Stopped;
    /// In seconds. It runs on past the end for as long as there is a voice.
    double position = 0;
    /// Kept for a moment after the end of the clip, in case that is played again.
    std::shared_ptr<Voice> voice;
};

}  // namespace desktop
