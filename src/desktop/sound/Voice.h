#pragma once

#include <memory>
#include <mutex>
#include <span>

#include "desktop/sound/OggClip.h"
#include "desktop/sound/Ramp.h"

namespace desktop {

class ClipStream;

/// What is heard of one play of a clip. A source steers it from the main thread and the mixer draws on it,
/// perhaps from another; neither waits for the other's work. It outlives its source's interest by a fade.
///
/// A seamless clip runs on past its end until it is told to stop, so a `Repeat` that comes late leaves no
/// gap.
class Voice {
public:
    enum class Order {
        Play,
        Pause,
        /// Play what is left of the clip.
        Finish,
        Stop
    };

    Voice(std::shared_ptr<const OggClip> clip, float volume, bool loops);
    ~Voice();

    // For the source.
    void Give(Order order);
    void Adjust(float volume, bool loops);
    /// Plays the clip once more, straight after its end. False when it is too late for that.
    bool Repeat();

    // For the mixer.
    /// When this one begins as the other leaves off, and they sound alike, lines them up and fades across.
    bool TakeOverFrom(Voice& other);
    void AddTo(std::span<Frame> mix);
    /// Lets time pass unheard, which decodes nothing.
    void Skip(double seconds);
    bool IsOver() const { return isOver; }

private:
    struct Controls {
        Order order = Order::Play;
        float volume = 1;
        bool loops = false;
        int laps = 1;
        bool takesRepeats = true;
    };

    Controls ReadControls() const;
    bool OpenStream();
    bool StartsOver(bool isSeamless);
    void EndUnlessRepeated(const Controls& seen);

    const std::shared_ptr<const OggClip> clip;
    mutable std::mutex mutex;
    Controls controls;

    // The rest is the mixer's alone.
    std::unique_ptr<ClipStream> stream;
    /// In seconds, over all laps.
    double played = 0;
    int lapsBegun = 1;
    Ramp gain;
    Ramp envelope;
    bool isOver = false;
};

}  // namespace desktop
