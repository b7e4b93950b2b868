#pragma once

#include <string>

#include "account/Prelude.h"
#include "engine/ui/graphics/Image.h"

namespace account {

/// Updates a build that has no app store: downloads the newer package, makes sure that it is this app from
/// the same maker, and hands it to the system's installer. An update that succeeds ends the app; every other
/// way out leads back to the update question.
class APKDownloader : public Component {
public:
    /// For failed downloads in a row, and again for packages in a row that were refused or did not open.
    static constexpr int MAX_ATTEMPTS = 5;

    static inline Ref<APKDownloader> instance;

    Ref<Object> apkDownloadingPopup;
    Ref<Image> downloadProgressUI;

    /// Takes the place of a download that is under way.
    void StartDownload(const std::string& link);
    /// Tells whether the installer was started.
    static bool promptInstall(const std::string& apkPath);

private:
    void OnStart() override { instance = *this; }
    void OnAppFocus(bool hasFocus) override { returnedToApp = hasFocus; }

    Task Update(std::string link);
    Task DownloadWithRetries(std::string link, std::string apkPath);
    Task Download(std::string link, std::string apkPath);
    /// Opens the installer for as long as it starts and the user wants it. Tells whether the user gave up.
    TaskOf<bool> OfferInstall(std::string apkPath);

    TaskSlot downloadRoutine;
    bool fullyDownloaded = false;
    /// For the latest package.
    bool installPopupShowed = false;
    bool returnedToApp = false;
};

}  // namespace account
