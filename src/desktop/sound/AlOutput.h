#pragma once

#include <memory>
#include <span>

#include "desktop/sound/Mixer.h"

namespace desktop {

/// An OpenAL device with one source, which streams the mix straight to the left and right channels. For one
/// thread only.
class AlOutput {
public:
    /// The mix is queued in blocks of this size.
    static constexpr std::size_t BLOCK_FRAMES = FramesIn(0.01);

    /// Null when there is none.
    static std::unique_ptr<AlOutput> OpenSoundCard();
    /// A device that plays only when `Render` is called. Throws `std::runtime_error`.
    static std::unique_ptr<AlOutput> OpenLoopback();

    struct Handles;
    explicit AlOutput(std::unique_ptr<Handles> handles);
    ~AlOutput();

    /// Tops up the queue.
    void Feed(Mixer& mixer);
    bool IsConnected() const;
    /// What a loopback device plays next: a block at most between two feeds.
    void Render(std::span<Frame> frames);

private:
    std::unique_ptr<Handles> handles;
};

}  // namespace desktop
