/*
 * Renders as many frames as the virtual clock has made due and hands them to the listener in
 * blocks. Without a listener there is no output, and the mixer merely skips the time.
 */
#include "desktop/sound/LoopbackSound.h"

#include <algorithm>
#include <array>

namespace desktop {

void LoopbackSound::SetListener(Listener newListener) {
    listener = std::move(newListener);
    output = listener ? AlOutput::OpenLoopback() : nullptr;
}

void LoopbackSound::Advance(float seconds) {
    if (output)
        Render(seconds);
    else
        mixer.Skip(seconds);
    AdvanceSources(seconds);
}

void LoopbackSound::Render(double seconds) {
    std::array<Frame, AlOutput::BLOCK_FRAMES> block;
    // The fraction is carried over: 1/64 s makes 689.0625 frames due, so 689 are rendered and
    // 0.0625 waits for the next call.
    for (framesDue += seconds * MIX_RATE; framesDue >= 1;) {
        const auto frames =
            std::span(block).first(std::min(block.size(), static_cast<std::size_t>(framesDue)));
        output->Feed(mixer);
        output->Render(frames);
        listener(frames);
        framesDue -= static_cast<double>(frames.size());
    }
}

}  // namespace desktop
