/*
 * Keeps the running records by the address of their source and passes each request on to the
 * record found there. Clearing moves records from effectSoundPlayer to forgotten; stop, pause and
 * resume look only in the first map, while dropping a source erases it from both. A record ends
 * itself through removeSoundWithEffect, which destroys it and then raises the event that returns
 * its channel.
 */
#include "audio/effects/EFXManager.h"

#include "audio/effects/EFXClass.h"
#include "audio/tables/CSVParser.h"
#include "engine/scene/Singleton.h"

namespace audio {
namespace {

std::string NameOf(const platform::AudioSource& source) {
    return source.Clip() ? source.Clip()->Name() : "empty channel";
}

}  // namespace

// Defined here because destroying the maps needs the complete EFXClass, which the header only
// declares.
EFXManager::EFXManager() = default;
EFXManager::~EFXManager() = default;

void EFXManager::OnCreate() {
    if (!KeepFirstCopy(instance, *this)) return;
    CSVParser::ReadDefinitions(loader.name, loader.text, _effectClasses);
    LogDebug("EFX Manager loaded");
}

bool EFXManager::playSoundWithEffect(platform::AudioSource& audioRef, const std::string& effectName,
                                     int indexTrackerStore, bool isBGM, bool easeIn, bool easeOut,
                                     FinishCallback soundFinishedCB) {
    const auto effect = _effectClasses.find(effectName);
    if (effect == _effectClasses.end()) {
        LogWarning("In EFXManager - The effectName {} doesn't exist", effectName);
        return false;
    }
    if (effectSoundPlayer.contains(&audioRef)) {
        LogWarning("This {} sound is currently already playing! Please stop it first.", NameOf(audioRef));
        return false;
    }
    auto record = std::make_unique<EFXClass>(audioRef, effect->second, *this, isBGM, indexTrackerStore,
                                             easeIn, easeOut, std::move(soundFinishedCB));
    // The timer of a forgotten play on this source would later stop the new sound and remove its
    // record. This comes after the constructor, so a throw there leaves the old play alone.
    forgotten.erase(&audioRef);
    // Stored before it plays, because a very short play can end and remove its record inside
    // playSound.
    effectSoundPlayer.emplace(&audioRef, std::move(record)).first->second->playSound();
    return true;
}

bool EFXManager::stopSoundWithEffect(platform::AudioSource& audioRef) {
    LogDebug("Stopping sound {}", NameOf(audioRef));
    EFXClass* record = FindRecord(audioRef, "It has already stopped playing or been stopped");
    if (!record) return false;
    // Destroys the record, so the pointer must not be used afterwards.
    record->stopSound(true);
    return true;
}

bool EFXManager::pauseSoundWithEffect(platform::AudioSource& audioRef) {
    EFXClass* record = FindRecord(audioRef, "Nothing will be paused");
    if (record) record->pauseSound();
    return record != nullptr;
}

bool EFXManager::resumeSoundWithEffect(platform::AudioSource& audioRef) {
    EFXClass* record = FindRecord(audioRef, "Nothing will be resumed");
    if (record) record->resumeSound();
    return record != nullptr;
}

void EFXManager::dropSoundWithEffect(platform::AudioSource& audioRef) {
    effectSoundPlayer.erase(&audioRef);
    forgotten.erase(&audioRef);
}

void EFXManager::clearEffectSoundPlayer() {
    // A source is never in both maps, since a new play erases the forgotten one, so the merge
    // leaves effectSoundPlayer empty.
    forgotten.merge(effectSoundPlayer);
    // Stopping a record erases it from forgotten, which would break the loop over that map. The
    // Refs also notice a record that the stop of another one has destroyed.
    std::vector<Ref<EFXClass>> paused;
    for (const auto& [source, record] : forgotten) {
        if (record->IsPaused()) paused.emplace_back(*record);
    }
    for (const Ref<EFXClass>& record : paused) {
        if (record) record->stopSound(true);
    }
}

EFXClass* EFXManager::FindRecord(const platform::AudioSource& audioRef, std::string_view consequence) const {
    const auto found = effectSoundPlayer.find(&audioRef);
    if (found != effectSoundPlayer.end()) return found->second.get();
    LogDebug("This {} does not exist. {}", NameOf(audioRef), consequence);
    return nullptr;
}

void EFXManager::removeSoundWithEffect(platform::AudioSource& audioRef, bool isBGM, int indexTracker) {
    // The calling record is gone after this line. The flag and index are copies and still valid,
    // and a handler of the event finds the source free for a new play.
    dropSoundWithEffect(audioRef);
    (isBGM ? onReturnBGMChannel : onReturnSFXChannel).Raise(indexTracker);
}

}  // namespace audio
