#pragma once

#include <functional>
#include <span>
#include <vector>

#include "desktop/sound/MemoryFile.h"
#include "desktop/sound/OggClip.h"
#include "desktop/sound/Resampler.h"

namespace desktop {

/// Decodes a clip a little at a time, into frames of the mix.
class ClipStream {
public:
    /// Asked at each end of the clip. A seamless clip is one that was made to run on into its own beginning.
    using StartsOver = std::function<bool(bool isSeamless)>;

    /// The clip has to outlive it. Throws `std::runtime_error` for a damaged one.
    ClipStream(const OggClip& clip, double startSeconds, StartsOver startsOver);

    /// The next frames, which stay the next until they are dropped. Fewer when the clip ends.
    std::span<const Frame> Peek(std::size_t count);
    void Drop(std::size_t count);

    /// False for a clip that rises out of silence.
    bool BeginsAbruptly() const;

private:
    std::vector<Frame> Decode(std::size_t count);
    void Refill();
    /// The beginning again, or a moment of silence.
    std::vector<Frame> AfterTheEnd();
    bool IsSeamless() const;

    MemoryFile file;
    Resampler resampler;
    const StartsOver startsOver;
    std::vector<Frame> ready;
    /// The last frames that were decoded.
    std::vector<Frame> tail;
    float headLevel = 0;
    bool hasEnded = false;
};

}  // namespace desktop
