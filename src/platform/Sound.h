#pragma once

#include <memory>
#include <string>

namespace platform {

/// A recording, which stays compressed until it is played.
class AudioClip {
public:
    virtual ~AudioClip() = default;

    virtual const std::string& Name() const = 0;
    /// In seconds.
    virtual float Length() const = 0;
};

/// Plays one clip at a time. What it reports follows the frame clock, whether or not anything can be heard.
class AudioSource {
public:
    /// Stops it.
    virtual ~AudioSource() = default;

    /// Stops what was playing, unless that is this clip. May be null.
    virtual void SetClip(std::shared_ptr<const AudioClip> clip) = 0;
    virtual const std::shared_ptr<const AudioClip>& Clip() const = 0;

    /// A factor on the amplitude, kept between 0 and 1. It starts at 1.
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
    virtual void SetLoop(bool loop) = 0;

    /// From the beginning, also when playing or paused. Does nothing without a clip.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// Goes on from where it was paused. Does nothing to a source that is not paused.
    virtual void UnPause() = 0;
    virtual void Stop() = 0;
    /// False while paused, and once the clip has ended.
    virtual bool IsPlaying() const = 0;
};

/// The device's loudspeakers. Left and right stay apart, and a mono clip plays in both ears. Main thread
/// only.
class Sound {
public:
    virtual ~Sound() = default;

    /// Cheap: nothing is decoded. Throws `std::runtime_error` unless the bytes are a whole Ogg Vorbis file,
    /// in mono or stereo.
    virtual std::shared_ptr<const AudioClip> OpenClip(std::string name, std::string oggBytes) = 0;
    virtual std::unique_ptr<AudioSource> MakeSource() = 0;
};

}  // namespace platform
