/*
 * Copies the loader's clips once a download completes, then plays them one at a time, wrapping
 * round at both ends.
 */
#include "audio/download/Playback.h"

namespace audio {

void Playback::OnStart() {
    AssetBundleLoader::OnDownloadComplete.Add(*this, [this] { Start(TakeClips()); });
}

void Playback::OnDisable() {
    AssetBundleLoader::OnDownloadComplete.Remove(*this);
}

void Playback::PlaySound() {
    if (clips.empty()) return;
    source->SetClip(clips[currentIndex]);
    if (!source->IsPlaying()) source->Play();
}

Task Playback::TakeClips() {
    feedbackText->SetText("Download Complete!");
    clips = loader->FetchAudioFiles();
    currentIndex = 0;
    co_await Seconds(1);
    closeButton->onClick.Raise();
}

void Playback::Skip(int steps) {
    if (clips.empty()) return;
    StopSound();
    const int count = static_cast<int>(clips.size());
    // Adding the count keeps a step back from going negative: of 5 clips, from 0 by -1 gives 4 % 5
    // = 4.
    currentIndex = (currentIndex + count + steps) % count;
    PlaySound();
}

}  // namespace audio
