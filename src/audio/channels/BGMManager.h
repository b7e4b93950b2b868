#pragma once

#include "audio/channels/ChannelPool.h"

namespace audio {

/// The app-wide channels for music, ambience and binaural beats, which play on across scenes.
class BGMManager : public ChannelPool<BGM> {
public:
    using BGM = audio::BGM;

    static inline Ref<BGMManager> instance;

    int BGMAudioChannels = 5;
    std::vector<track> BGMTrackListInspector;

    /// Gives the channel, or -1 when none is free or the effect is unknown. Throws for a track with no clip.
    int playBGM(BGM sound, bool easeIn, bool easeOut) { return Play(sound, easeIn, easeOut); }
    int playBGM(BGM sound, const EFXStructure* effect, bool easeIn, bool easeOut,
                EFXManager::FinishCallback callBackWhenFinished) {
        return Play(sound, effect, easeIn, easeOut, std::move(callBackWhenFinished));
    }

    /// Neither stop calls the finish callback. The second also tells whether there was anything to stop.
    bool stopBGM(int indexTracker) { return Stop(indexTracker); }
    bool stopBGMEffect(int indexTracker) { return StopEffect(indexTracker); }
    bool pauseBGM(int indexTracker) { return Pause(indexTracker); }
    bool resumeBGM(int indexTracker) { return Resume(indexTracker); }

    /// For the effect player, when a record ends.
    void returnBGMChannel(int indexTracker) { Return(indexTracker); }
    /// In seconds. Throws for a track with no clip.
    float getBGMLength(BGM sound) { return Length(sound); }

private:
    void OnCreate() override;
};

}  // namespace audio
