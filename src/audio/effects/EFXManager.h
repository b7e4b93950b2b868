#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "audio/Prelude.h"
#include "audio/tables/EFXStructure.h"
#include "foundation/helpers/TextAsset.h"
#include "platform/Sound.h"

namespace audio {

class EFXClass;

/// Plays the channel pools' sounds under the effects of the effect table, with at most one running record for
/// each source. Whoever destroys a source calls `dropSoundWithEffect` first.
class EFXManager : public Component {
public:
    using Definitions = std::map<std::string, EFXStructure, std::less<>>;
    /// Gets the channel's index. It may stop and start any sound; one that throws is logged.
    using FinishCallback = std::function<void(int channel)>;

    static inline Ref<EFXManager> instance;
    /// A record has ended and its source is silent: the pool may have this channel back. Raised before the
    /// finish callback.
    static inline Event<int> onReturnBGMChannel;
    static inline Event<int> onReturnSFXChannel;

    /// The effect table.
    TextAsset loader;

    EFXManager();
    ~EFXManager() override;

    const Definitions& effectClasses() const { return _effectClasses; }

    /// Plays the source's clip. False for an unknown effect, or a source that has a record; throws when it
    /// has no clip to take the length from. The callback, if any, can come before this returns.
    bool playSoundWithEffect(platform::AudioSource& audioRef, const std::string& effectName,
                             int indexTrackerStore, bool isBGM, bool easeIn, bool easeOut,
                             FinishCallback soundFinishedCB = {});
    /// Gives the channel back, without the finish callback. Like the next two, false without a record.
    bool stopSoundWithEffect(platform::AudioSource& audioRef);
    bool pauseSoundWithEffect(platform::AudioSource& audioRef);
    bool resumeSoundWithEffect(platform::AudioSource& audioRef);

    /// For a pool that stops the source and frees the channel itself: ends the source's record at once,
    /// forgotten or not, with no callback and no event. Quiet when there is none.
    void dropSoundWithEffect(platform::AudioSource& audioRef);

    /// Forgets every record. A forgotten one cannot be stopped, paused or resumed: it plays to its end, gives
    /// its channel back and reports, unless a newer play on its source drops it. A paused one would never get
    /// there, and is stopped now.
    void clearEffectSoundPlayer();

private:
    friend class EFXClass;
    using Records = std::map<const platform::AudioSource*, std::unique_ptr<EFXClass>>;

    void OnCreate() override;

    /// Logs the `consequence` when there is none.
    EFXClass* FindRecord(const platform::AudioSource& audioRef, std::string_view consequence) const;
    /// Destroys the record that calls it, and gives its channel back.
    void removeSoundWithEffect(platform::AudioSource& audioRef, bool isBGM, int indexTracker);

    Definitions _effectClasses;
    Records effectSoundPlayer;
    Records forgotten;
};

}  // namespace audio
