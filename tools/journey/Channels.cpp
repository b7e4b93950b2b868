/*
 * Counts the taken channels of the audio pools with one template, which needs a manager to have a
 * static instance and a Channels method.
 */
#include "journey/Channels.h"

#include "audio/channels/BGMManager.h"
#include "audio/channels/SFXManager.h"
#include "audio/sequences/SequenceManager.h"

namespace journey {
namespace {

template <class Manager>
int TakenIn() {
    // Without an instance there is no pool to ask.
    if (!Manager::instance) return 0;
    const audio::FreeList& channels = Manager::instance->Channels();
    return channels.Count() - channels.FreeCount();
}

}  // namespace

ChannelsInUse CountChannelsInUse() {
    return {.music = TakenIn<audio::BGMManager>(),
            .sounds = TakenIn<audio::SFXManager>(),
            .sequences = TakenIn<audio::SequenceManager>()};
}

}  // namespace journey
