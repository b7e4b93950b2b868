/*
 * Carries out the timed parts of an effect: waits that hold the play back, volume ramps that run
 * beside it, and a count of replays. The fades never call the delegate they are given, so they
 * hold nothing back.
 */
#include "audio/effects/Conditions.h"

#include "engine/animation/Curve.h"

namespace audio {

void TimedWait::executeDerived(Action playSoundDelegate) {
    if (duration <= 0) return playSoundDelegate();
    // Nothing may touch this object after the delegate runs, as that call may destroy it.
    tc.assignTimerDelegate(std::move(playSoundDelegate), duration, true);
    tc.startTimer(true, std::string(getConditionType()));
}

void TimedWait::pauseCondition() {
    if (tc.timerStarted()) tc.pauseTimer(true);
}

void TimedWait::resumeCondition() {
    if (tc.timerStarted() && tc.timerPaused()) tc.pauseTimer(false);
}

Task VolumeRamp::Run() {
    co_await EndOfFrame();
    for (float held = 0; held < shape.startFrom;) {
        if (fadeAudioRef.IsPlaying()) held += FrameTime();
        co_await EndOfFrame();
    }
    // Pauses do not use up the ramp. A length of 0 skips the loop, and so the division.
    for (float count = 0; count < shape.length;) {
        if (fadeAudioRef.IsPlaying()) {
            count += FrameTime();
            fadeAudioRef.SetVolume(Lerp(shape.from, shape.to, count / shape.length));
        }
        co_await EndOfFrame();
    }
    // Lands exactly on the target, whatever the last frame's length.
    fadeAudioRef.SetVolume(shape.to);
}

fadeInClass::fadeInClass(Component& thisMb, platform::AudioSource& source, EFXStructure::FadeIn fade,
                         float maxVolume)
    : fadeAudioRef(source),
      fadeInTask(thisMb, source, {.to = maxVolume, .length = fade.duration, .startFrom = fade.startFrom}) {}

void fadeInClass::executeDerived(Action /*playSoundDelegate*/) {
    fadeAudioRef.SetVolume(0);
    fadeInTask.Start();
}

fadeOutClass::fadeOutClass(Component& thisMb, platform::AudioSource& source, EFXStructure::FadeOut fade,
                           float maxVolume, float soundClipLength)
    : TimedWait(thisMb, soundClipLength - fade.startFromBack),
      fadeOutTask(thisMb, source,
                  {.from = maxVolume, .length = fade.lastsFor > 0 ? fade.lastsFor : fade.startFromBack}) {}

void fadeOutClass::executeDerived(Action /*playSoundDelegate*/) {
    TimedWait::executeDerived([this] { fadeOutTask.Start(); });
}

void fadeOutClass::resetCondition() {
    TimedWait::resetCondition();
    fadeOutTask.Stop();
}

void loopClass::executeDerived(Action playSoundDelegate) {
    if (loopCounter <= 0) return;
    // Counted before the call, which may destroy this object.
    --loopCounter;
    playSoundDelegate();
}

}  // namespace audio
