#pragma once

#include <exception>
#include <vector>

#include "audio/sequences/SequenceManager.h"

namespace audio {

class BGMManager;
class SFXManager;

/// One sequence channel. It starts the rows in groups: a group runs up to the next row that waits, and the
/// end of its last row starts the next group.
class SequenceManager::SequencePlayer {
public:
    SequencePlayer(SequenceManager& manager, int index) : manager(manager), seqIndexTracker(index) {}

    bool seqInUse() const { return soundSequence != nullptr; }
    const Action& callBackWhenFinished() const { return finishCallback; }

    void populateSequencePlayer(const SoundSequence& ssIn, Action callBackWhenFinishedIn);
    /// Starts the group at the cursor. Throws for a row whose effect or clip is missing.
    void playSequence();
    void pauseSequence();
    void resumeSequence();
    void stopSequence();

    /// Once a frame. A row will never report if it got no channel, if it reported during its own play
    /// request, or if its sound was stopped from outside, as by a scene change: it counts as ended.
    void EndSilentRows();

private:
    struct PlayingRow {
        unsigned serial = 0;
        Lease sound;
        bool holdBGM = false;
        /// The last of its group.
        bool isWaitRow = false;

        bool IsSounding() const;
        /// Acts on its own sound, never on a newer one that has its channel.
        bool Apply(bool (BGMManager::*toMusic)(int), bool (SFXManager::*toEffect)(int)) const;
    };

    /// Sounds that still play are left to end by themselves.
    void resetSequence();
    bool HasRowsLeft() const;
    void StartRow(const SoundStructure& row, bool isWaitRow);
    void SoundStopped(unsigned rowSerial);
    void EndRow(std::vector<PlayingRow>::iterator row);
    void sequenceOver();
    /// Passes over empty followers. False at the end of the chain.
    bool LoadFollower();
    /// For a fault that has no caller to be thrown to: the sequence is silenced, and over.
    void GiveUp(const std::exception& error);

    SequenceManager& manager;
    int seqIndexTracker;
    Action finishCallback;
    /// Null while the channel is not in use.
    const SoundSequence* soundSequence = nullptr;
    std::size_t nextRow = 0;
    std::vector<PlayingRow> currentlyPlaying;
    unsigned rowsStarted = 0;
    /// The row whose report came before its entry.
    unsigned earlyReport = 0;
    bool paused = false;
};

}  // namespace audio
