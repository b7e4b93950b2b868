#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "audio/Prelude.h"
#include "audio/channels/FreeList.h"
#include "audio/channels/Tracks.h"
#include "audio/effects/EFXManager.h"
#include "foundation/helpers/TextAsset.h"
#include "platform/Sound.h"

namespace audio {

/// The body of `BGMManager` and `SFXManager`: a fixed number of sources, and the clip of each track. A
/// channel is in use from the play that takes it until that play's effect record ends or it is stopped.
template <class Track>
class ChannelPool : public Component {
public:
    using Clip = std::shared_ptr<const platform::AudioClip>;

    struct track {
        Track trackNum = std::is_same_v<Track, SFX> ? Track(SFX::BREATHING_DURING_LINE1) : Track{};
        Clip trackToPlay;
    };

    /// The downloadable-sound list: which clip of the bundle provides which track.
    TextAsset loader;

    const FreeList& Channels() const { return channels; }

protected:
    /// The scene's tracks are never replaced by downloaded ones.
    void Open(int channelCount, const std::vector<track>& sceneTracks);

    int Play(Track sound, bool easeIn, bool easeOut);
    int Play(Track sound, const EFXStructure* effect, bool easeIn, bool easeOut,
             EFXManager::FinishCallback callBackWhenFinished);
    bool Stop(int channel);
    bool StopEffect(int channel);
    bool Pause(int channel);
    bool Resume(int channel);
    void Return(int channel);
    float Length(Track sound) { return ClipOf(sound)->Length(); }

private:
    void OnStart() override;
    void OnDestroy() override;

    void ReadDownloadableTracks();
    Task RegisterDownloadedTracks();
    void Register(Track sound, const std::string& clipName);
    const Clip& ClipOf(Track sound);

    bool CheckFreeChannel() const;
    bool CheckIndex(int channel) const;
    /// Gives -1 for an unknown effect, and throws for a track with no clip.
    int TakeChannel(Track sound, const std::string& effectName);

    std::map<Track, Clip> trackList;
    /// Clip names. Empty when `loader` is invalid.
    std::map<Track, std::string> downloadableTracks;
    std::vector<std::unique_ptr<platform::AudioSource>> sources;
    FreeList channels;
};

}  // namespace audio
