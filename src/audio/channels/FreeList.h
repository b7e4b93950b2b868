#pragma once

#include <deque>
#include <vector>

namespace audio {

/// Names one use of a channel, where an index alone names whatever is using it now. The default names none.
struct Lease {
    int channel = -1;
    unsigned serial = 0;
};

/// Hands out the channels of a pool, first free first. A channel is either in use or listed once.
class FreeList {
public:
    explicit FreeList(int channelCount = 0);

    int Count() const { return static_cast<int>(serials.size()); }
    int FreeCount() const { return static_cast<int>(free.size()); }
    bool IsIdle() const { return FreeCount() == Count(); }
    bool IsValid(int channel) const { return channel >= 0 && channel < Count(); }
    bool IsInUse(int channel) const;

    /// The present use of a channel: ask as soon as a play has returned its index, -1 included.
    Lease LeaseOf(int channel) const;
    /// False once that use has ended, in whatever way.
    bool IsHeld(Lease lease) const;

    /// There must be a free one.
    int Take();
    /// Does nothing for a channel that is not in use.
    void GiveBack(int channel);

private:
    std::deque<int> free;
    /// How often each channel has been taken.
    std::vector<unsigned> serials;
};

}  // namespace audio
