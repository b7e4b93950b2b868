#pragma once

#include <functional>

#include "desktop/sound/AlOutput.h"
#include "desktop/sound/MixedSound.h"

namespace desktop {

/// Sound on the virtual clock, through OpenAL's loopback device. Nothing is decoded while nobody listens.
class LoopbackSound : public MixedSound {
public:
    using Listener = std::function<void(std::span<const Frame>)>;

    /// From now on it gets all that is played, up to 20 ms late. An empty one ends the listening.
    void SetListener(Listener listener);
    /// To be called before each step of the engine.
    void Advance(float seconds);

private:
    void Render(double seconds);

    Listener listener;
    std::unique_ptr<AlOutput> output;
    double framesDue = 0;
};

}  // namespace desktop
