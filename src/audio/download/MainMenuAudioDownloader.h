#pragma once

#include "audio/download/AssetBundleLoader.h"

namespace audio {

/// Fetches the audio, if it is still missing, each time the main menu opens.
class MainMenuAudioDownloader : public Component {
private:
    void OnEnable() override { AssetBundleLoader::Instance->DownloadAudioFiles(); }
};

}  // namespace audio
