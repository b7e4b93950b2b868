/*
 * Downloads a package, checks it and opens the system's installer, all inside one task, `Update`.
 * Its steps report through members: `fullyDownloaded` says that a package was saved,
 * `installPopupShowed` that the installer opened for it, and `returnedToApp`, set by focus events,
 * that the user is back. When the loop in `Update` ends, the update question is shown again.
 */
#include "account/update/APKDownloader.h"

#include "account/server/CheckInternetConnection.h"
#include "account/session/Profile.h"
#include "account/update/Questions.h"
#include "account/update/UpdateLinks.h"
#include "platform/DeviceFacts.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/JavaBridge.h"
#include "platform/Packages.h"

namespace account {
namespace {

using platform::JavaRef;

constexpr const char* USER_AGENT =
    "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/55.0.2883.87 "
    "Safari/537.36";
// 512 MiB, or 536,870,912 bytes; it goes to the request as its `sizeLimit`.
constexpr std::size_t LARGEST_PACKAGE = 512 << 20;

std::string PackageFolder() {
    return Device().files.DataFolder() + "/data";
}

/// False when it could not be written, and what stands at that path is some other file.
bool SavePackage(const std::string& apkPath, std::string_view bytes) {
    try {
        Device().files.CreateFolder(PackageFolder());
        Device().files.Replace(apkPath, bytes);
        return true;
    } catch (const platform::FileError&) {
        LogWarning("Failed To Save Data to: {}", apkPath);
        return false;
    }
}

/// Deletes a file that is not this app, signed as this app is.
TaskOf<bool> VerifyPackage(std::string apkPath) {
    const auto inspection = Device().packages.Inspect(apkPath);
    // `facts` is read only after `isDone` is set, since the inspection may still be at work until
    // then.
    co_await Until([&] { return inspection->isDone.load(); });
    if (inspection->facts == Device().packages.RunningApp()) co_return true;

    LogWarning("Refused {}: it is not this app with this app's signature", apkPath);
    try {
        Device().files.Delete(apkPath);
    } catch (const platform::FileError& error) {
        LogWarning("{}", error.what());
    }
    co_return false;
}

void StartInstaller(const std::string& apkPath) {
    platform::JavaBridge& java = Device().java;
    const JavaRef activity = java.CurrentActivity();
    const auto address =
        java.FindClass("androidx.core.content.FileProvider")
            ->Call<JavaRef>("getUriForFile", activity, Device().facts.packageName + ".provider",
                            java.New("java.io.File", apkPath));

    const JavaRef intents = java.FindClass("android.content.Intent");
    const JavaRef intent = java.New("android.content.Intent", intents->Field("ACTION_VIEW"));
    intent->Call("setDataAndType", address, "application/vnd.android.package-archive");
    intent->Call("addFlags", intents->Field("FLAG_ACTIVITY_NEW_TASK"));
    // The installer is another app and could not read the content address without this grant.
    intent->Call("addFlags", intents->Field("FLAG_GRANT_READ_URI_PERMISSION"));
    activity->Call("startActivity", intent);
}

}  // namespace

void APKDownloader::StartDownload(const std::string& link) {
    // A download that is replaced never reaches its own line that hides the progress pop-up, so it
    // is hidden here.
    apkDownloadingPopup->SetActive(false);
    Restart(downloadRoutine, Update(link));
}

bool APKDownloader::promptInstall(const std::string& apkPath) {
    LogDebug("Installing App");
    try {
        StartInstaller(apkPath);
    } catch (const std::exception& error) {
        LogDebug("Error: {}", error.what());
        return false;
    }
    // Reached when `startActivity` did not throw; it says nothing about whether the user installs
    // the package.
    LogDebug("Success");
    return true;
}

Task APKDownloader::Update(std::string link) {
    const std::string apkPath = PackageFolder() + '/' + PackageFileName(link);
    for (int failures = 0; failures < MAX_ATTEMPTS; ++failures) {
        installPopupShowed = false;
        co_await DownloadWithRetries(link, apkPath);
        // Either the retries are used up or there is no internet, so another round would not help
        // now.
        if (!fullyDownloaded) break;
        if (!co_await VerifyPackage(apkPath)) continue;
        if (co_await OfferInstall(apkPath)) break;
        // The installer did open for this package, but a later opening failed. The loop's
        // increment turns this 0 into 1, so four more rounds remain.
        if (installPopupShowed) failures = 0;
    }
    Profile::instance->ShowUpdatePopup();
}

Task APKDownloader::DownloadWithRetries(std::string link, std::string apkPath) {
    // Without the reset, a success from the round before would skip the loop, and a refused
    // package would not be downloaded again.
    fullyDownloaded = false;
    for (int attempt = 0; attempt < MAX_ATTEMPTS && !fullyDownloaded; ++attempt) {
        co_await CheckInternetConnection::instance->PingServer();
        if (!CheckInternetConnection::instance->HasInternet()) {
            const PopUpPanel::OneButton notice{.message = "Popup_NoInternet"};
            // The notice is awaited, because `Update` shows the update question as soon as this
            // returns.
            co_await Tell(notice);
            co_return;
        }
        co_await Download(link, apkPath);
    }
}

Task APKDownloader::Download(std::string link, std::string apkPath) {
    const auto exchange = Device().http.Send(
        {.url = link, .headers = {{"User-Agent", USER_AGENT}}, .sizeLimit = LARGEST_PACKAGE});
    downloadProgressUI->fillAmount = 0;
    apkDownloadingPopup->SetActive(true);
    while (!exchange->IsDone()) {
        downloadProgressUI->fillAmount = exchange->Progress();
        co_await NextFrame();
    }
    apkDownloadingPopup->SetActive(false);

    const platform::HttpResponse& response = exchange->Response();
    if (!response.Succeeded()) co_return;
    LogDebug("Done downloading. Size: {}", response.body.size());
    // A package that cannot be saved counts as a failed download, and `DownloadWithRetries` tries
    // again.
    fullyDownloaded = SavePackage(apkPath, response.body);
}

TaskOf<bool> APKDownloader::OfferInstall(std::string apkPath) {
    const PopUpPanel::YesNo question{.message = "ReconfirmUpdateInstall"};
    while (true) {
        // A true left over from an earlier return would end the wait below at once.
        returnedToApp = false;
        if (!promptInstall(apkPath)) co_return false;
        installPopupShowed = true;
        co_await Until([this] { return returnedToApp; });
        // The first button opens the installer again with the same file; the second ends the
        // offer.
        if (!co_await Ask(question)) co_return true;
    }
}

}  // namespace account
