/*
 * Queues the free channels, so the one idle longest goes out first, and counts the takes of each
 * to tell its uses apart.
 */
#include "audio/channels/FreeList.h"

#include <algorithm>

namespace audio {

FreeList::FreeList(int channelCount) : serials(std::max(channelCount, 0)) {
    for (int channel = 0; channel < channelCount; ++channel) free.push_back(channel);
}

bool FreeList::IsInUse(int channel) const {
    return IsValid(channel) && std::ranges::find(free, channel) == free.end();
}

Lease FreeList::LeaseOf(int channel) const {
    return IsInUse(channel) ? Lease{channel, serials[channel]} : Lease{};
}

bool FreeList::IsHeld(Lease lease) const {
    return IsInUse(lease.channel) && serials[lease.channel] == lease.serial;
}

int FreeList::Take() {
    const int channel = free.at(0);
    free.pop_front();
    // Taken twice, a channel has serial 2, so a lease from its first use, with serial 1, is no
    // longer held.
    ++serials[channel];
    return channel;
}

void FreeList::GiveBack(int channel) {
    if (IsInUse(channel)) free.push_back(channel);
}

}  // namespace audio
