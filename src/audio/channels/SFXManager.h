#pragma once

#include "audio/channels/ChannelPool.h"

namespace audio {

/// The app-wide channels for voice lines and sound effects, which end with their scene.
class SFXManager : public ChannelPool<SFX> {
public:
    using SFX = audio::SFX;

    static inline Ref<SFXManager> instance;

    int SFXAudioChannels = 5;
    std::vector<track> SFXTrackListInspector;

    /// Gives the channel, or -1 when none is free or the effect is unknown. Throws for a track with no clip.
    int playSFX(SFX sound, bool easeIn, bool easeOut) { return Play(sound, easeIn, easeOut); }
    int playSFX(SFX sound, const EFXStructure* effect, bool easeIn, bool easeOut,
                EFXManager::FinishCallback callBackWhenFinished) {
        return Play(sound, effect, easeIn, easeOut, std::move(callBackWhenFinished));
    }

    /// Neither stop calls the finish callback. The second also tells whether there was anything to stop.
    bool stopSFX(int indexTracker) { return Stop(indexTracker); }
    bool stopSFXEffect(int indexTracker) { return StopEffect(indexTracker); }
    void stopAllSFXOnSceneChange();
    bool pauseSFX(int indexTracker) { return Pause(indexTracker); }
    bool resumeSFX(int indexTracker) { return Resume(indexTracker); }

    /// For the effect player, when a record ends.
    void returnSFXChannel(int indexTracker) { Return(indexTracker); }
    /// In seconds. Throws for a track with no clip.
    float getSFXLength(SFX sound) { return Length(sound); }

private:
    void OnCreate() override;
};

}  // namespace audio
