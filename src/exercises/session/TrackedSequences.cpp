/*
 * Starts sound sequences under tracking names and later pauses, resumes or stops those whose lease
 * on a channel still holds.
 */
#include "exercises/session/TrackedSequences.h"

#include "audio/sequences/SequenceManager.h"

namespace exercises {

void TrackedSequences::PlayOnce(const std::string& sequenceName, const std::string& trackingName) {
    // The name goes in with an empty lease before playing, so a throw below leaves that entry
    // behind and later calls return early.
    const auto [entry, isNew] = leases.try_emplace(trackingName);
    if (!isNew) return;
    SequenceManager& sequences = *SequenceManager::instance;
    entry->second = sequences.Channels().LeaseOf(sequences.playSequence(sequenceName));
}

void TrackedSequences::ForEachPlaying(auto operation) const {
    for (const auto& [name, lease] : leases) {
        SequenceManager& sequences = *SequenceManager::instance;
        if (sequences.Channels().IsHeld(lease)) (sequences.*operation)(lease.channel);
    }
}

void TrackedSequences::Pause() const {
    ForEachPlaying(&SequenceManager::pauseSequence);
}

void TrackedSequences::Resume() const {
    ForEachPlaying(&SequenceManager::resumeSequence);
}

void TrackedSequences::Stop() {
    ForEachPlaying(&SequenceManager::stopSequence);
    // Clearing lets the same names be played again.
    leases.clear();
}

}  // namespace exercises
