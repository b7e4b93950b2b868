#pragma once

#include <atomic>
#include <thread>

#include "desktop/sound/MixedSound.h"

namespace desktop {

/// Sound on the machine's sound card. A thread of its own opens the card when something first plays, and
/// keeps it fed however long a frame takes. Without a card it says so once, and all goes on in silence.
class CardSound : public MixedSound {
public:
    CardSound();

    /// To be called before each step of the engine.
    void Advance(float seconds);

private:
    void FeedCard(const std::stop_token& stop);

    /// Once it is set, the mixer is the main thread's.
    std::atomic<bool> hasNoCard = false;
    std::jthread feeder;
};

}  // namespace desktop
