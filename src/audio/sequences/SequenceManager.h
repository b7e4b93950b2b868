#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/Prelude.h"
#include "audio/channels/FreeList.h"
#include "audio/tables/SoundSequence.h"
#include "foundation/helpers/TextAsset.h"

namespace audio {

/// Plays the named sequences of the sequence table, each on a sequence channel of its own, by which the
/// caller pauses, resumes and stops it. App-wide.
class SequenceManager : public Component {
public:
    class SequencePlayer;

    static inline Ref<SequenceManager> instance;

    int sequenceChannels = 5;
    /// The sequence table.
    TextAsset loader;

    SequenceManager();
    ~SequenceManager() override;

    /// Gives the channel, or -1 when none is free. The callback comes once, after the last follower. Throws
    /// for an unknown sequence, and when its first group cannot be played; the channel is then free.
    ///
    /// Given a channel that is in use, the sequence takes the place of the one there.
    int playSequence(const std::string& sequenceName, int seqIndexTrackerFromSeq = -1,
                     Action callBackWhenFinishedIn = {});
    void pauseSequence(int indexTracker);
    void resumeSequence(int indexTracker);
    /// Without the finish callback.
    void stopSequence(int indexTracker);

    /// A lease lasts through a sequence's followers.
    const FreeList& Channels() const { return sequenceSourceLL; }
    const auto& Sequences() const { return sequenceClasses; }

private:
    void OnCreate() override;
    void OnFrame() override;

    const SoundSequence& SequenceNamed(const std::string& name) const;
    void sequenceManagerSequenceOver(int indexTracker);

    std::vector<std::unique_ptr<SequencePlayer>> sequenceSource;
    FreeList sequenceSourceLL;
    std::map<std::string, SoundSequence, std::less<>> sequenceClasses;
};

}  // namespace audio
