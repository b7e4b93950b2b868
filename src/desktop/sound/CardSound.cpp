/*
 * Feeds the mix to the sound card from a thread that `Advance` starts at the first sound. When the
 * card is absent or lost, the thread ends and `Advance` moves the mixer on itself.
 */
#include "desktop/sound/CardSound.h"

#include <cstdio>
#include <cstdlib>

#include "desktop/sound/AlOutput.h"
#include "platform/Log.h"

namespace desktop {
namespace {

constexpr std::chrono::milliseconds FEED_INTERVAL{5};
constexpr const char* NO_CARD = "there is no sound card to play on, so the app runs silently";

}  // namespace

CardSound::CardSound() {
    // Unless the user asks for them, OpenAL's remarks stay off the terminal.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
}

void CardSound::Advance(float seconds) {
    if (hasNoCard)
        mixer.Skip(seconds);
    else if (!feeder.joinable() && IsAnyPlaying())
        feeder = std::jthread([this](const std::stop_token& stop) { FeedCard(stop); });
    // A finished thread stays joinable, so the card is not tried again.
    AdvanceSources(seconds);
}

void CardSound::FeedCard(const std::stop_token& stop) {
    const auto card = AlOutput::OpenSoundCard();
    while (card && card->IsConnected()) {
        if (stop.stop_requested()) return;
        card->Feed(mixer);
        std::this_thread::sleep_for(FEED_INTERVAL);
    }
    std::fprintf(stderr, "maruva: %s\n", NO_CARD);
    platform::LogWarning("Sound: {}", NO_CARD);
    // Set last, since the main thread may use the mixer from here on.
    hasNoCard = true;
}

}  // namespace desktop
