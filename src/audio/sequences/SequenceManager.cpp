/*
 * Owns the sequence players and hands out their channels; a channel's number is also its player's
 * index in sequenceSource. playSequence loads a player and starts its first group, after which the
 * player moves on by itself through the reports of its sounds and the check made each frame. At
 * the end it calls sequenceManagerSequenceOver, which runs the finish callback and gives the
 * channel back.
 */
#include "audio/sequences/SequenceManager.h"

#include <stdexcept>

#include "audio/sequences/SequencePlayer.h"
#include "audio/tables/CSVParser.h"
#include "engine/Guard.h"
#include "engine/scene/Singleton.h"

namespace audio {

SequenceManager::SequenceManager() = default;
SequenceManager::~SequenceManager() = default;

void SequenceManager::OnCreate() {
    if (!KeepFirstCopy(instance, *this)) return;
    CSVParser::ReadDefinitions(loader.name, loader.text, sequenceClasses);
    sequenceSourceLL = FreeList(sequenceChannels);
    for (int i = 0; i < sequenceChannels; ++i)
        sequenceSource.push_back(std::make_unique<SequencePlayer>(*this, i));
    LogDebug("Sequence Manager loaded");
}

void SequenceManager::OnFrame() {
    for (const auto& player : sequenceSource) player->EndSilentRows();
}

int SequenceManager::playSequence(const std::string& sequenceName, int seqIndexTrackerFromSeq,
                                  Action callBackWhenFinishedIn) {
    // An index that is not in use, such as the default -1, only means that some free channel is
    // taken, so the result may differ from the index passed in.
    const bool needsChannel = !sequenceSourceLL.IsInUse(seqIndexTrackerFromSeq);
    if (needsChannel && sequenceSourceLL.FreeCount() == 0) {
        LogWarning(
            "All Sequence channels are in use. Either increase the number of channels or try again later");
        return -1;
    }
    // Looked up before a channel is taken or a player changed: an unknown name costs no channel
    // and leaves a running sequence alone.
    const SoundSequence& sequence = SequenceNamed(sequenceName);
    const int channel = needsChannel ? sequenceSourceLL.Take() : seqIndexTrackerFromSeq;
    SequencePlayer& player = *sequenceSource[channel];
    player.populateSequencePlayer(sequence, std::move(callBackWhenFinishedIn));
    try {
        player.playSequence();
    } catch (...) {
        // Some rows of the group may already sound when a later one throws.
        stopSequence(channel);
        throw;
    }
    return channel;
}

void SequenceManager::pauseSequence(int indexTracker) {
    if (sequenceSourceLL.IsInUse(indexTracker)) sequenceSource[indexTracker]->pauseSequence();
}

void SequenceManager::resumeSequence(int indexTracker) {
    if (sequenceSourceLL.IsInUse(indexTracker)) sequenceSource[indexTracker]->resumeSequence();
}

void SequenceManager::stopSequence(int indexTracker) {
    if (!sequenceSourceLL.IsValid(indexTracker)) return;
    LogDebug("Stop sequence");
    sequenceSource[indexTracker]->stopSequence();
    sequenceSourceLL.GiveBack(indexTracker);
}

const SoundSequence& SequenceManager::SequenceNamed(const std::string& name) const {
    const auto found = sequenceClasses.find(name);
    if (found == sequenceClasses.end()) throw std::invalid_argument("There is no sequence named " + name);
    return found->second;
}

void SequenceManager::sequenceManagerSequenceOver(int indexTracker) {
    // The lease tells this holding of the channel from a later one. If the callback starts a
    // sequence on the same channel, the lease still holds but seqInUse is true, and the channel is
    // kept.
    const Lease lease = sequenceSourceLL.LeaseOf(indexTracker);
    SequencePlayer& player = *sequenceSource[indexTracker];
    // A copy, because the callback may load a new sequence into this player and so replace the
    // stored one while it runs.
    if (const Action callback = player.callBackWhenFinished()) Guarded(callback);
    // The callback may have stopped the channel, or have started another sequence on it.
    if (sequenceSourceLL.IsHeld(lease) && !player.seqInUse()) sequenceSourceLL.GiveBack(indexTracker);
}

}  // namespace audio
