#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/Prelude.h"
#include "audio/download/BundleCache.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace audio {

/// The app-wide holder of the downloadable clips. It takes them from the cache when they are there; otherwise
/// it asks the user, and downloads them behind an overlay, reconnecting a few times when that goes wrong.
class AssetBundleLoader : public Component {
public:
    static inline Ref<AssetBundleLoader> Instance;

    /// A download could not start, for lack of internet.
    static inline Event<> OnDownloadFailed;
    /// The clips are loaded, from the cache or after a download.
    static inline Event<> OnDownloadComplete;

    /// After a download it is set a little before the clips are loaded.
    bool filesDownloaded = false;
    /// In the bundle's order.
    Clips audioClips;

    /// The overlay, and those of its panels that take turns.
    Ref<Object> loaderUIPanel;
    std::vector<Ref<Object>> parentPanel;
    Ref<Object> reconnectPanel;
    Ref<Object> downloadPanel;
    Ref<Object> pleaseWaitPanel;
    Ref<Image> progressImage;
    Ref<Label> feedbackText;
    Ref<Label> downloadProgressText;
    Ref<Label> downloadSizeText;
    Ref<Label> reconnecTtimerText;
    /// Heads the question.
    Sprite questionPicture;
    std::string appName = "maruva";
    int reconnectAttemptLimit = 3;

    /// Does nothing once the files are there, or while they are coming.
    void DownloadAudioFiles();
    bool HasClips() const { return !audioClips.empty(); }
    /// The overlay is showing the progress, or the wait before another attempt.
    bool IsDownloading() const { return progressTask.IsRunning() || reconnectTask.IsRunning(); }

    /// Null when no clip has exactly this name.
    std::shared_ptr<const platform::AudioClip> FetchAudioFile(const std::string& name) const;
    Clips FetchAudioFiles(const std::vector<std::string>& names) const;
    const Clips& FetchAudioFiles() const { return audioClips; }

    void StartReconnect();
    void TogglePanel(const Object& obj);
    void CloseAllPanels();
    /// Abandons the download, if there is one, and clears the cache.
    void UnloadFetchedFiles();
    /// Spares this build's own bundle, whether it is loaded or on its way.
    void ClearCache() const;
    void DelayCloseApplication();

private:
    void OnCreate() override;
    void OnEnable() override;

    Task DownloadAudioFilesTask();
    Task LoadFromCache();
    void OfferToReadAgain();
    Task ReadAgain();
    /// After a download that the phone could not keep: another would fare no better until the phone reads
    /// again.
    void OfferToReadAgainOrClose();
    /// Where the phone is known to have too little room for the download, tells the user so, and is true.
    bool TellsOfTooLittleRoom();
    /// Until the user has made room: a try again downloads only once there is.
    void OfferToTryAgainWithRoomOrClose();
    /// The question has the size in place of its "@".
    Task AskToDownload(const char* questionKey);
    /// By asking the server; unknown where it does not say.
    Task LearnSize();
    Task StartDownload();
    Task DownloadProgress();
    Task FinishDownload();
    /// Keeps the clips that it gives, if any.
    TaskOf<BundleCache::Outcome::Fault> PopulateAudioList(TaskOf<BundleCache::Outcome> loading);
    Task Reconnect();
    Task CountDownToReconnect();
    Task GiveUp();

    void RestartDownload();
    void ReconnectBecause(const std::string& statusKey);
    void ShowStatus(const std::string& key);
    void ShowProgress(float progress);
    void CloseOverlay();
    /// In megabytes; -1 when it is unknown.
    float DownloadSize() const;
    BundleKey Key() const;

    std::string platform;
    /// The bundle's name, by which the cache knows it, and its address.
    std::string name;
    std::string path;
    /// The download under way, or none.
    std::shared_ptr<platform::HttpExchange> bundleRequest;
    /// 0 or less when it is unknown.
    std::int64_t downloadBytes = -1;
    int reconnectAttempts = 0;
    bool attemptedDownload = false;
    /// The last download was abandoned by a reconnect.
    bool interrupted = false;
    bool alreadyAsked = false;
    TaskSlot downloadTask;
    TaskSlot reconnectTask;
    TaskSlot progressTask;
    TaskSlot startDownloadTask;
    TaskSlot delayCloseApplicationTask;
};

}  // namespace audio
