/*
 * Collects new voices under a lock and moves them to a second list, which only the drawing side
 * touches. Decoding and mixing therefore never hold up `Add`.
 */
#include "desktop/sound/Mixer.h"

#include <algorithm>
#include <utility>

#include "desktop/sound/Voice.h"

namespace desktop {

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(mutex);
    newcomers.push_back(std::move(voice));
}

void Mixer::Render(std::span<Frame> mix) {
    for (const auto& newcomer : TakeNewcomers()) {
        // The first voice that can be taken over ends the search. The newcomer joins the list
        // afterwards, so it is not compared with itself.
        for (const auto& voice : voices) {
            if (newcomer->TakeOverFrom(*voice)) break;
        }
        voices.push_back(newcomer);
    }
    std::ranges::fill(mix, Frame{});
    for (const auto& voice : voices) voice->AddTo(mix);
    DropEnded();
}

void Mixer::Skip(double seconds) {
    // No takeover here, since that would decode both clips.
    for (const auto& newcomer : TakeNewcomers()) voices.push_back(newcomer);
    for (const auto& voice : voices) voice->Skip(seconds);
    DropEnded();
}

Mixer::Voices Mixer::TakeNewcomers() {
    const std::lock_guard lock(mutex);
    return std::exchange(newcomers, {});
}

void Mixer::DropEnded() {
    std::erase_if(voices, [](const auto& voice) { return voice->IsOver(); });
}

}  // namespace desktop
