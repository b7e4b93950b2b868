/*
 * Sets up the music pool; a later copy returns before it can subscribe or open sources.
 */
#include "audio/channels/BGMManager.h"

#include "engine/scene/Singleton.h"

namespace audio {

void BGMManager::OnCreate() {
    if (!KeepFirstCopy(instance, *this)) return;
    EFXManager::onReturnBGMChannel.Add(*this, &BGMManager::returnBGMChannel);
    Open(BGMAudioChannels, BGMTrackListInspector);
}

}  // namespace audio
