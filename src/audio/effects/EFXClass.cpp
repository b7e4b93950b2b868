/*
 * Takes one sound through its effect as a chain of callbacks. The waits in preCond run one after
 * another, each calling playSound again when it is done; then the clip plays with the fades of
 * durCond beside it until the timer tc calls stopSound. From there the sound goes round again
 * through loopCondition, or the manager destroys the record. Code that runs after a possible end
 * of the play therefore works with locals or checks a Ref first.
 */
#include "audio/effects/EFXClass.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace audio {
namespace {

constexpr float EASE_SECONDS = 0.25f;

float PlayLength(const platform::AudioSource& source, const EFXStructure& effect) {
    if (const auto part = effect.getPlayPart()) return *part;
    if (!source.Clip()) throw std::invalid_argument("There is no clip to play under " + effect.getEFXName());
    // A timer of no duration would never end the play.
    return std::max(source.Clip()->Length(), FIXED_STEP);
}

/// By value: the record that held the callback may be gone.
void Report(EFXManager::FinishCallback callback, int channel) {
    if (callback) Guarded([&] { callback(channel); });
}

}  // namespace

// The initialisers run in the order of the declarations, so soundClipLength is ready when tc reads
// it. PlayLength may throw here, before the manager has stored the record.
EFXClass::EFXClass(platform::AudioSource& audioRef, const EFXStructure& efxStruct, EFXManager& thisMono,
                   bool isBGM, int index, bool easeIn, bool easeOut, EFXManager::FinishCallback soundFinished)
    : audioRef(audioRef),
      thisMono(thisMono),
      soundFinished(std::move(soundFinished)),
      indexTrackerStore(index),
      isBGM(isBGM),
      completeOnStart(efxStruct.getCompleteOnStart() == 1),
      soundClipLength(PlayLength(audioRef, efxStruct)),
      maxVolume(efxStruct.getMaxVolume().value_or(1)),
      loopCondition(efxStruct.getLoop()),
      tc(soundClipLength, thisMono) {
    AddWaits(efxStruct);
    AddFades(efxStruct, easeIn, easeOut);
}

void EFXClass::AddWaits(const EFXStructure& efxStruct) {
    if (const auto delay = efxStruct.getDelay())
        preCond.push_back(std::make_unique<delayClass>(thisMono, *delay));
    if (const auto within = efxStruct.getCompleteWithin()) {
        preCond.push_back(std::make_unique<completeWithinClass>(thisMono, *within, soundClipLength));
    }
}

void EFXClass::AddFades(const EFXStructure& efxStruct, bool easeIn, bool easeOut) {
    if (efxStruct.getFadeIn() || easeIn) {
        // The effect's own fade wins over the caller's flag; easeIn alone gives a fade of 0.25
        // seconds.
        const auto fade = efxStruct.getFadeIn().value_or(EFXStructure::FadeIn{.duration = EASE_SECONDS});
        durCond.push_back(std::make_unique<fadeInClass>(thisMono, audioRef, fade, maxVolume));
    }
    if (efxStruct.getFadeOut() || easeOut) {
        const auto fade =
            efxStruct.getFadeOut().value_or(EFXStructure::FadeOut{.startFromBack = EASE_SECONDS});
        durCond.push_back(
            std::make_unique<fadeOutClass>(thisMono, audioRef, fade, maxVolume, soundClipLength));
    }
}

void EFXClass::playSound() {
    audioRef.SetVolume(maxVolume);
    if (waitsStarted < preCond.size()) {
        // The index moves on before the wait runs, so even a wait that calls back at once finds
        // the next one. With two waits, the first call sees 0, the second 1, and the third finds 2
        // and starts the play.
        preCond[waitsStarted++]->executeDerived([this] { playSound(); });
    } else {
        StartPlaying();
    }
}

void EFXClass::StartPlaying() {
    conditionStage = Stage::Playing;
    for (const auto& condition : durCond) condition->executeDerived({});
    tc.assignTimerDelegate([this] { stopSound(false); }, soundClipLength, true);
    audioRef.Play();

    // A very short play is over within the timer's first step.
    const Ref<EFXClass> alive = *this;
    tc.startTimer(true,
                  fmt::format("playSound for: {} is BGM: {}", indexTrackerStore, isBGM ? "True" : "False"));
    // Both exchanges matter for a looping sound: the report comes in the first round only, and the
    // last stopSound finds an empty callback.
    if (alive && std::exchange(completeOnStart, false))
        Report(std::exchange(soundFinished, {}), indexTrackerStore);
}

void EFXClass::stopSound(bool forceStop) {
    Rewind();
    if (!forceStop && loopCondition) {
        LogDebug("Loop counter is {}", loopCondition->getLoopCounter());
        // Only 0 ends the loop; a negative counter goes round too.
        if (loopCondition->getLoopCounter() != 0)
            return loopCondition->executeDerived([this] { playSound(); });
    }
    // Taken out first because removeSoundWithEffect destroys this record; nothing after that call
    // may touch a member.
    const int channel = indexTrackerStore;
    EFXManager::FinishCallback callback = std::move(soundFinished);
    thisMono.removeSoundWithEffect(audioRef, isBGM, channel);
    if (!forceStop) Report(std::move(callback), channel);
}

void EFXClass::Rewind() {
    tc.stopTimer();
    audioRef.Stop();
    for (const auto& condition : preCond) condition->resetCondition();
    for (const auto& condition : durCond) condition->resetCondition();
    // Makes a loop go through its waits again, not just the clip.
    waitsStarted = 0;
    conditionStage = Stage::Waiting;
}

void EFXClass::pauseSound() {
    paused = true;
    tc.pauseTimer(true);
    LogDebug("Pausing sound");
    for (const auto& condition : CurrentConditions()) {
        LogDebug("Pause sound {}", condition->getConditionType());
        condition->pauseCondition();
    }
    // While a wait runs, the source has not been started, so there is nothing to pause.
    if (conditionStage == Stage::Playing && audioRef.IsPlaying()) audioRef.Pause();
}

void EFXClass::resumeSound() {
    paused = false;
    tc.pauseTimer(false);
    for (const auto& condition : CurrentConditions()) condition->resumeCondition();
    if (conditionStage == Stage::Playing) audioRef.UnPause();
}

}  // namespace audio
