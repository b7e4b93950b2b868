/*
 * Plays tracks on a fixed set of sources, with one body for music and for sound effects. Open
 * reads the list of downloadable tracks, keeps the scene's clips and makes the sources; once the
 * bundle has arrived, its clips are registered one a frame. A play finds its clip, takes a channel
 * from the free list and hands the source to EFXManager. The channel comes back through Return
 * when the effect record ends, or at once through Stop.
 */
#include "audio/channels/ChannelPool.h"

#include <stdexcept>

#include "audio/download/AssetBundleLoader.h"
#include "audio/tables/CSVParser.h"
#include "formats/Text.h"

namespace audio {
namespace {

template <class Track>
constexpr bool IS_BGM = std::is_same_v<Track, BGM>;
template <class Track>
constexpr std::string_view KIND = IS_BGM<Track> ? "BGM" : "SFX";

const std::string NORMAL_EFFECT = "PLAY_NORMAL";

}  // namespace

template <class Track>
void ChannelPool<Track>::Open(int channelCount, const std::vector<track>& sceneTracks) {
    ReadDownloadableTracks();
    for (const auto& [trackNum, clip] : sceneTracks) {
        // emplace keeps the first clip of a track listed twice. The entry also makes Register pass
        // the track over, even if its clip is null.
        if (!trackList.emplace(trackNum, clip).second) {
            LogError("The scene lists the {} track {} twice", KIND<Track>, TrackName(trackNum));
        }
    }
    // A channel's number is also its index in sources, so both must have the same count.
    channels = FreeList(channelCount);
    for (int i = 0; i < channelCount; ++i) sources.push_back(Device().sound.MakeSource());
}

template <class Track>
void ChannelPool<Track>::OnStart() {
    AssetBundleLoader::OnDownloadComplete.Add(*this, [this] { Start(RegisterDownloadedTracks()); });
}

template <class Track>
void ChannelPool<Track>::OnDestroy() {
    // The sources die with this pool, so the effect player has to drop them first. It may itself
    // be gone already.
    if (!EFXManager::instance) return;
    for (const auto& source : sources) EFXManager::instance->dropSoundWithEffect(*source);
}

template <class Track>
void ChannelPool<Track>::ReadDownloadableTracks() {
    // TrackNamed does not ignore white space, so a padded name would go unrecognised without the
    // trim.
    const auto parseName = [](std::string_view name) { return TrackNamed<Track>(formats::Trim(name)); };
    try {
        auto listed = CSVParser::parseCSVStringEnum<Track>(loader.text, parseName);
        // With no list, or a malformed one, downloadableTracks stays empty and the pool has the
        // scene's tracks alone.
        if (listed) downloadableTracks = std::move(*listed);
    } catch (const formats::FormatError& error) {
        LogError("{} is malformed: {}", loader.name, error.what());
    }
}

template <class Track>
Task ChannelPool<Track>::RegisterDownloadedTracks() {
    for (const auto& [listed, clipName] : downloadableTracks) {
        Register(listed, clipName);
        // At one track a frame, 300 tracks need about 300 frames. ClipOf registers a track at once
        // if it is played sooner.
        co_await NextFrame();
    }
    LogDebug("{} Manager loaded", KIND<Track>);
}

template <class Track>
void ChannelPool<Track>::Register(Track sound, const std::string& clipName) {
    const Ref<AssetBundleLoader>& bundle = AssetBundleLoader::Instance;
    // An entry is for good, so none is made before there are clips to choose from.
    if (trackList.contains(sound) || !bundle || !bundle->HasClips()) return;
    // A clip name that the bundle lacks is stored as null, and ClipOf then throws for that track.
    trackList[sound] = bundle->FetchAudioFile(clipName);
}

template <class Track>
auto ChannelPool<Track>::ClipOf(Track sound) -> const Clip& {
    // A listed track does not wait for its turn, which may be many seconds away.
    const auto listed = downloadableTracks.find(sound);
    if (listed != downloadableTracks.end()) Register(sound, listed->second);

    const auto entry = trackList.find(sound);
    if (entry == trackList.end() || !entry->second) {
        throw std::runtime_error(fmt::format("The {} track {} has no clip", KIND<Track>, TrackName(sound)));
    }
    // The reference stays valid while tracks are added: a std::map does not move its entries, and
    // none is erased or replaced here.
    return entry->second;
}

template <class Track>
int ChannelPool<Track>::Play(Track sound, bool easeIn, bool easeOut) {
    // Comes first because FreeList::Take needs a free channel.
    if (!CheckFreeChannel()) return -1;
    const int channel = TakeChannel(sound, NORMAL_EFFECT);
    if (channel < 0) return -1;
    EFXManager::instance->playSoundWithEffect(*sources[channel], NORMAL_EFFECT, channel, IS_BGM<Track>,
                                              easeIn, easeOut);
    return channel;
}

template <class Track>
int ChannelPool<Track>::Play(Track sound, const EFXStructure* effect, bool easeIn, bool easeOut,
                             EFXManager::FinishCallback callBackWhenFinished) {
    if (!CheckFreeChannel()) return -1;
    if (!effect) {
        LogWarning("There is no effect attached to this {}. Nothing will be played", KIND<Track>);
        return -1;
    }
    const int channel = TakeChannel(sound, effect->getEFXName());
    if (channel < 0) return -1;
    if (IS_BGM<Track>) LogDebug("play BGM {}", channel);
    EFXManager::instance->playSoundWithEffect(*sources[channel], effect->getEFXName(), channel, IS_BGM<Track>,
                                              easeIn, easeOut, std::move(callBackWhenFinished));
    return channel;
}

// Whatever can fail comes before Take, so neither a missing clip nor an unknown effect leaves a
// channel in use with nothing to end it.
template <class Track>
int ChannelPool<Track>::TakeChannel(Track sound, const std::string& effectName) {
    const Clip& clip = ClipOf(sound);
    if (!EFXManager::instance->effectClasses().contains(effectName)) {
        LogWarning("In EFXManager - The effectName {} doesn't exist", effectName);
        return -1;
    }
    const int channel = channels.Take();
    sources[channel]->SetClip(clip);
    // Volume belongs to the source, so a level left by the last play would carry over to this one.
    sources[channel]->SetVolume(1);
    return channel;
}

// True for any valid index, even of an idle channel, since GiveBack ignores one that is already
// free.
template <class Track>
bool ChannelPool<Track>::Stop(int channel) {
    if (!CheckIndex(channel)) return false;
    EFXManager::instance->dropSoundWithEffect(*sources[channel]);
    sources[channel]->Stop();
    channels.GiveBack(channel);
    return true;
}

template <class Track>
bool ChannelPool<Track>::StopEffect(int channel) {
    // Unlike Stop, this does not itself give the channel back. An invalid index ends here before
    // sources is read.
    return CheckIndex(channel) && EFXManager::instance->stopSoundWithEffect(*sources[channel]);
}

template <class Track>
bool ChannelPool<Track>::Pause(int channel) {
    if (!channels.IsValid(channel)) {
        LogWarning("Invalid index to pause {}. Index given is {}", KIND<Track>, channel);
        return false;
    }
    EFXManager::instance->pauseSoundWithEffect(*sources[channel]);
    return true;
}

template <class Track>
bool ChannelPool<Track>::Resume(int channel) {
    if (!channels.IsValid(channel)) {
        LogWarning("Invalid index to resume {}. Index given is {}", KIND<Track>, channel);
        return false;
    }
    EFXManager::instance->resumeSoundWithEffect(*sources[channel]);
    return true;
}

template <class Track>
void ChannelPool<Track>::Return(int channel) {
    if (!CheckIndex(channel)) return;
    // A channel whose source still sounds stays in use; otherwise the next play could take it and
    // cut the sound off.
    if (sources[channel]->IsPlaying()) {
        LogDebug("{} is still playing so the channel is not returned!", KIND<Track>);
        return;
    }
    LogDebug("{} channel returned! Channel number is{} {}", KIND<Track>, IS_BGM<Track> ? ":" : "", channel);
    channels.GiveBack(channel);
}

template <class Track>
bool ChannelPool<Track>::CheckFreeChannel() const {
    if (channels.FreeCount() > 0) return true;
    LogWarning("All {} Audio channels are in use. Either increase the number of channels or try again later",
               KIND<Track>);
    return false;
}

template <class Track>
bool ChannelPool<Track>::CheckIndex(int channel) const {
    if (channels.IsValid(channel)) return true;
    LogWarning("Invalid index.");
    return false;
}

// The members are defined in this source file, so each track type needs its instantiation here; a
// new one would otherwise fail to link.
template class ChannelPool<BGM>;
template class ChannelPool<SFX>;

}  // namespace audio
