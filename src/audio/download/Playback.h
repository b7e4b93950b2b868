#pragma once

#include <memory>

#include "audio/download/AssetBundleLoader.h"
#include "engine/ui/controls/Button.h"
#include "platform/Sound.h"

namespace audio {

/// A developer's player, for stepping through the downloaded clips. It is on no screen.
class Playback : public Component {
public:
    Ref<AssetBundleLoader> loader;
    std::unique_ptr<platform::AudioSource> source;
    /// Is pressed a second after the download.
    Ref<Button> closeButton;
    Ref<Label> feedbackText;

    void PlaySound();
    void StopSound() { source->Stop(); }
    void NextSound() { Skip(1); }
    void PreviousSound() { Skip(-1); }

private:
    void OnStart() override;
    void OnDisable() override;

    Task TakeClips();
    void Skip(int steps);

    Clips clips;
    int currentIndex = 0;
};

}  // namespace audio
