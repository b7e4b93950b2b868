#pragma once

#include <string_view>

#include "audio/tables/EFXStructure.h"
#include "audio/timer/TimerClass.h"
#include "platform/Sound.h"

/// The settings of an effect at work. An `EFXClass` owns and drives them.
namespace audio {

class conditions {
public:
    virtual ~conditions() = default;

    /// Starts it. One that holds the play back calls `playSoundDelegate` when it lets go, perhaps at once,
    /// and may be destroyed by that call.
    virtual void executeDerived(Action playSoundDelegate) = 0;
    virtual void pauseCondition() {}
    virtual void resumeCondition() {}
    /// Stops it, ready to start again.
    virtual void resetCondition() {}
    virtual std::string_view getConditionType() const = 0;
};

/// Waits on a timer of its own. A wait of no length is over at once.
class TimedWait : public conditions {
public:
    void executeDerived(Action playSoundDelegate) override;
    void pauseCondition() override;
    void resumeCondition() override;
    void resetCondition() override { tc.stopTimer(); }

protected:
    TimedWait(Component& thisMb, float duration) : tc(duration, thisMb), duration(duration) {}

private:
    TimerClass tc;
    float duration;
};

class delayClass : public TimedWait {
public:
    delayClass(Component& thisMb, float duration) : TimedWait(thisMb, duration) {}

    std::string_view getConditionType() const override { return "delayClass"; }
};

/// Waits so long that the play ends `completeWithin` seconds after the wait began.
class completeWithinClass : public TimedWait {
public:
    completeWithinClass(Component& thisMb, float completeWithin, float soundClipLength)
        : TimedWait(thisMb, completeWithin - soundClipLength) {}

    std::string_view getConditionType() const override { return "completeWithinClass"; }
};

/// Moves a source's volume in a straight line, frame by frame, counting only the time in which it plays.
class VolumeRamp {
public:
    struct Shape {
        float from = 0;
        float to = 0;
        float length = 0;
        /// How long the volume is left alone first.
        float startFrom = 0;
    };

    VolumeRamp(Component& thisMb, platform::AudioSource& fadeAudioRef, Shape shape)
        : thisMb(thisMb), fadeAudioRef(fadeAudioRef), shape(shape) {}
    VolumeRamp(const VolumeRamp&) = delete;
    VolumeRamp& operator=(const VolumeRamp&) = delete;
    ~VolumeRamp() { Stop(); }

    void Start() { thisMb.Restart(task, Run()); }
    void Stop() { task.Stop(); }

private:
    Task Run();

    Component& thisMb;
    platform::AudioSource& fadeAudioRef;
    Shape shape;
    TaskSlot task;
};

class fadeInClass : public conditions {
public:
    fadeInClass(Component& thisMb, platform::AudioSource& source, EFXStructure::FadeIn fade, float maxVolume);

    void executeDerived(Action playSoundDelegate) override;
    void resetCondition() override { fadeInTask.Stop(); }
    std::string_view getConditionType() const override { return "fadeInClass"; }

private:
    platform::AudioSource& fadeAudioRef;
    VolumeRamp fadeInTask;
};

/// Waits until the end of the play is near, and then turns the volume down.
class fadeOutClass : public TimedWait {
public:
    fadeOutClass(Component& thisMb, platform::AudioSource& source, EFXStructure::FadeOut fade,
                 float maxVolume, float soundClipLength);

    void executeDerived(Action playSoundDelegate) override;
    void resetCondition() override;
    std::string_view getConditionType() const override { return "fadeOutClass"; }

private:
    VolumeRamp fadeOutTask;
};

/// Counts the replays that are left.
class loopClass : public conditions {
public:
    explicit loopClass(int loopCounter) : loopCounter(loopCounter) {}

    void executeDerived(Action playSoundDelegate) override;
    std::string_view getConditionType() const override { return "loopClass"; }
    int getLoopCounter() const { return loopCounter; }

private:
    int loopCounter;
};

}  // namespace audio
