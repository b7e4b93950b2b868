#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "audio/effects/Conditions.h"
#include "audio/effects/EFXManager.h"

namespace audio {

/// The record of one sound under its effect: it waits, plays, perhaps does both again, and then has its
/// manager destroy it. That can happen inside `playSound` and `stopSound`.
class EFXClass : public Referent {
public:
    EFXClass(platform::AudioSource& audioRef, const EFXStructure& efxStruct, EFXManager& thisMono, bool isBGM,
             int index, bool easeIn, bool easeOut, EFXManager::FinishCallback soundFinished);

    /// Starts the next wait, or the play itself when none is left.
    void playSound();
    /// A forced stop neither loops nor reports.
    void stopSound(bool forceStop);
    void pauseSound();
    void resumeSound();
    bool IsPaused() const { return paused; }

private:
    enum class Stage { Waiting, Playing };
    using Conditions = std::vector<std::unique_ptr<conditions>>;

    void AddWaits(const EFXStructure& efxStruct);
    void AddFades(const EFXStructure& efxStruct, bool easeIn, bool easeOut);
    void StartPlaying();
    void Rewind();
    const Conditions& CurrentConditions() const {
        return conditionStage == Stage::Waiting ? preCond : durCond;
    }

    platform::AudioSource& audioRef;
    EFXManager& thisMono;
    EFXManager::FinishCallback soundFinished;
    int indexTrackerStore;
    bool isBGM;
    bool completeOnStart;
    float soundClipLength;
    float maxVolume;

    /// Run one after another before the play.
    Conditions preCond;
    /// Started together with the play.
    Conditions durCond;
    std::optional<loopClass> loopCondition;
    TimerClass tc;
    std::size_t waitsStarted = 0;
    Stage conditionStage = Stage::Waiting;
    bool paused = false;
};

}  // namespace audio
