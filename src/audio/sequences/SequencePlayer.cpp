/*
 * Plays a sequence's rows in groups through the music and effect managers. A row ends in EndRow,
 * reached from its sound's report or from the frame check; that starts the next group or, when no
 * rows are left and all sounds have ended, calls sequenceOver. There a follower takes over the
 * channel, or the manager gets it back. Serial numbers tie each report to its row, since rows move
 * in their vector and channels are used again.
 */
#include "audio/sequences/SequencePlayer.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "audio/channels/BGMManager.h"
#include "audio/channels/SFXManager.h"

namespace audio {
namespace {

const FreeList& ChannelsOf(bool holdBGM) {
    return holdBGM ? BGMManager::instance->Channels() : SFXManager::instance->Channels();
}

std::string_view KindOf(bool holdBGM) {
    return holdBGM ? "BGM" : "SFX";
}

const EFXStructure& EffectNamed(const std::string& name) {
    const auto& effects = EFXManager::instance->effectClasses();
    const auto found = effects.find(name);
    if (found == effects.end()) throw std::invalid_argument("There is no effect named " + name);
    return found->second;
}

int Play(const SoundStructure& row, const EFXManager::FinishCallback& report) {
    const EFXStructure* effect = &EffectNamed(row.effectStructName);
    return row.holdBGM ? BGMManager::instance->playBGM(row.bgmSound, effect, row.easeIn, row.easeOut, report)
                       : SFXManager::instance->playSFX(row.sfxSound, effect, row.easeIn, row.easeOut, report);
}

}  // namespace

using SequencePlayer = SequenceManager::SequencePlayer;

bool SequencePlayer::PlayingRow::IsSounding() const {
    return ChannelsOf(holdBGM).IsHeld(sound);
}

bool SequencePlayer::PlayingRow::Apply(bool (BGMManager::*toMusic)(int),
                                       bool (SFXManager::*toEffect)(int)) const {
    if (!IsSounding()) return false;
    return holdBGM ? std::invoke(toMusic, *BGMManager::instance, sound.channel)
                   : std::invoke(toEffect, *SFXManager::instance, sound.channel);
}

void SequencePlayer::populateSequencePlayer(const SoundSequence& ssIn, Action callBackWhenFinishedIn) {
    resetSequence();
    // Points into the manager's table; the entries of a std::map keep their address.
    soundSequence = &ssIn;
    finishCallback = std::move(callBackWhenFinishedIn);
}

// Leaves finishCallback for the manager to read after the end. rowsStarted also runs on, so that a
// late report from an earlier sequence cannot match a new row.
void SequencePlayer::resetSequence() {
    soundSequence = nullptr;
    nextRow = 0;
    currentlyPlaying.clear();
    paused = false;
}

bool SequencePlayer::HasRowsLeft() const {
    return soundSequence && nextRow < soundSequence->sequence().size();
}

void SequencePlayer::playSequence() {
    const auto& rows = soundSequence->sequence();
    if (rows.empty()) return sequenceOver();
    // For rows A, B and C where only C waits, A starts, B starts as the wait row, and the loop
    // ends with the cursor on C. The flag of a group's first row is not read here.
    for (bool isWaitRow = false; !isWaitRow;) {
        const SoundStructure& row = rows[nextRow++];
        // HasRowsLeft comes first, as it keeps the index inside the rows.
        isWaitRow = !HasRowsLeft() || rows[nextRow].waitForEffectToFinish;
        StartRow(row, isWaitRow);
    }
}

void SequencePlayer::StartRow(const SoundStructure& row, bool isWaitRow) {
    // Serials start at 1, so the initial earlyReport of 0 matches no row.
    const unsigned serial = ++rowsStarted;
    const int channel = Play(row, [this, serial](int) { SoundStopped(serial); });
    // A sound that ended inside Play may have lost its channel to another by now. The empty lease
    // makes the row count as silent, and the next frame check ends it.
    const Lease sound = earlyReport == serial ? Lease{} : ChannelsOf(row.holdBGM).LeaseOf(channel);
    currentlyPlaying.push_back({serial, sound, row.holdBGM, isWaitRow});
    LogDebug("{} channel: {} has started", KindOf(row.holdBGM), channel);
}

void SequencePlayer::SoundStopped(unsigned rowSerial) {
    const auto row = std::ranges::find(currentlyPlaying, rowSerial, &PlayingRow::serial);
    if (row == currentlyPlaying.end()) {
        // Either the row is still being started and StartRow will see this, or it was cleared by a
        // reset. In that case the old serial matches no row started later.
        earlyReport = rowSerial;
    } else {
        EndRow(row);
    }
}

void SequencePlayer::EndSilentRows() {
    // Rows that this starts are left to the next frame: a looping sequence may never get a channel.
    const unsigned newest = rowsStarted;
    const auto isSilent = [&](const PlayingRow& row) { return row.serial <= newest && !row.IsSounding(); };
    while (!paused) {
        // Searched afresh each time, because EndRow erases the row and may add others or clear the
        // list. With newest at 4, a row 5 started meanwhile waits for the next frame.
        const auto row = std::ranges::find_if(currentlyPlaying, isSilent);
        if (row == currentlyPlaying.end()) return;
        EndRow(row);
    }
}

void SequencePlayer::EndRow(std::vector<PlayingRow>::iterator row) {
    // Read before the erase, which invalidates the iterator.
    const bool isWaitRow = row->isWaitRow;
    currentlyPlaying.erase(row);
    // The sequence is over only when its last sound has ended, whichever that is. Before that, the
    // wait row alone starts the next group, and longer sounds of its own group play on across the
    // change.
    if (!HasRowsLeft()) {
        if (currentlyPlaying.empty()) sequenceOver();
    } else if (isWaitRow) {
        try {
            playSequence();
        } catch (const std::exception& error) {
            GiveUp(error);
        }
    }
}

void SequencePlayer::sequenceOver() {
    try {
        if (LoadFollower()) return playSequence();
    } catch (const std::exception& error) {
        return GiveUp(error);
    }
    // The player must count as unused before the manager is called, or the channel would not be
    // given back.
    resetSequence();
    manager.sequenceManagerSequenceOver(seqIndexTracker);
}

bool SequencePlayer::LoadFollower() {
    for (std::size_t followers = 0; soundSequence->playNextSeq() != SoundSequence::NO_FOLLOWER; ++followers) {
        // More empty followers than there are sequences means that some came twice. Two empty ones
        // that name each other are loaded at counts 0, 1 and 2, and count 3 throws.
        if (followers > manager.sequenceClasses.size())
            throw std::runtime_error("Its followers are empty and never end");
        LogDebug("PLAY SEQ");
        // Hands the callback on, so that it comes once, at the end of the whole chain.
        populateSequencePlayer(manager.SequenceNamed(soundSequence->playNextSeq()), finishCallback);
        if (HasRowsLeft()) return true;
    }
    return false;
}

void SequencePlayer::GiveUp(const std::exception& error) {
    // Logged first, because stopSequence clears soundSequence. The manager still runs the finish
    // callback, unlike after a stop by the caller.
    LogError("The sequence {} cannot go on. {}", soundSequence->seqName(), error.what());
    stopSequence();
    manager.sequenceManagerSequenceOver(seqIndexTracker);
}

void SequencePlayer::pauseSequence() {
    // Also holds back EndSilentRows, so the frame check starts no new group during a pause.
    paused = true;
    for (const PlayingRow& row : currentlyPlaying) row.Apply(&BGMManager::pauseBGM, &SFXManager::pauseSFX);
}

void SequencePlayer::resumeSequence() {
    paused = false;
    for (const PlayingRow& row : currentlyPlaying) row.Apply(&BGMManager::resumeBGM, &SFXManager::resumeSFX);
}

void SequencePlayer::stopSequence() {
    for (const PlayingRow& row : currentlyPlaying) {
        if (row.Apply(&BGMManager::stopBGMEffect, &SFXManager::stopSFXEffect)) {
            LogDebug("{} {} channel has stopped", row.sound.channel, KindOf(row.holdBGM));
        }
    }
    resetSequence();
}

}  // namespace audio
