/*
 * Sets up the effects pool and, unlike the music pool, stops its channels when the active scene
 * changes.
 */
#include "audio/channels/SFXManager.h"

#include "engine/scene/Singleton.h"

namespace audio {

void SFXManager::OnCreate() {
    if (!KeepFirstCopy(instance, *this)) return;
    Scenes().activeSceneChanged.Add(*this, &SFXManager::stopAllSFXOnSceneChange);
    EFXManager::onReturnSFXChannel.Add(*this, &SFXManager::returnSFXChannel);
    Open(SFXAudioChannels, SFXTrackListInspector);
}

void SFXManager::stopAllSFXOnSceneChange() {
    // Idle channels are included; Stop leaves them free.
    for (int channel = 0; channel < Channels().Count(); ++channel) Stop(channel);
}

}  // namespace audio
