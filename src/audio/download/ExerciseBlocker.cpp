/*
 * Keeps a cover over the exercises until the loader has clips. A tap or a failed download starts
 * blockTask, which offers a retry; accepting it swaps that task for attemptDownloadTask, which
 * probes the server and then hands over to the loader. The loader's completion event takes the
 * cover away.
 */
#include "audio/download/ExerciseBlocker.h"

#include "account/screens/UserAccountPanel.h"
#include "account/server/CheckInternetConnection.h"
#include "account/session/Notices.h"
#include "audio/download/AssetBundleLoader.h"

namespace audio {
namespace {

constexpr int RETRY_EXTRA_HEIGHT = 15;
constexpr int OFFLINE_EXTRA_HEIGHT = 60;
// In seconds, counted from one probe's answer to the start of the next.
constexpr float PROBE_INTERVAL = 3;

}  // namespace

void ExerciseBlocker::OnEnable() {
    // Each time, as the clips may have come while another tab was open.
    if (AssetBundleLoader::Instance->HasClips()) return DisableBlocker();
    AssetBundleLoader::OnDownloadComplete.Add(*this, &ExerciseBlocker::DisableBlocker);
    AssetBundleLoader::OnDownloadFailed.Add(*this, &ExerciseBlocker::BlockExercise);
}

void ExerciseBlocker::OnDisable() {
    AssetBundleLoader::OnDownloadComplete.Remove(*this);
    AssetBundleLoader::OnDownloadFailed.Remove(*this);
}

void ExerciseBlocker::CheckIfBlock() {
    if (AssetBundleLoader::Instance->HasClips()) return DisableBlocker();
    LogDebug("!!!!!!!BLOCK!!!!!!!");
    BlockExercise();
}

void ExerciseBlocker::CheckIfBlockOrOfflineWarning() {
    // Without clips there is nothing to practise offline, so no warning is shown.
    if (!AssetBundleLoader::Instance->HasClips()) return;
    PopUpPanel::instance->ShowPopUp(
        PopUpPanel::OneButton{.message = "Popup_LoginNoInternet",
                              .okCallback = [] { UserAccountPanel::instance->KelviruneOrTutorialPopup(); },
                              .messageAdjustedHeight = OFFLINE_EXTRA_HEIGHT});
}

void ExerciseBlocker::AttemptDownload() {
    // Further calls are ignored for as long as the probing lasts, so only one loop runs.
    if (attemptingDownload()) return;
    // Takes the offer down with its task, and frees the slot so that a later failure can make a
    // new offer.
    blockTask.Stop();
    attemptDownloadTask = Start(DownloadOnceReachable());
}

void ExerciseBlocker::DisableBlocker() {
    Owner().SetActive(false);
}

void ExerciseBlocker::BlockExercise() {
    // Repeated taps or failures while an offer is waiting or showing do not stack up another.
    if (!blockTask.IsRunning()) blockTask = Start(OfferRetry());
}

/// The offer waits for any other pop-up to go. It goes with this task, as it does not close itself.
/// Once another pop-up has replaced it, a tap on the cover makes it anew.
Task ExerciseBlocker::OfferRetry() {
    co_await Until([] { return !IsNoticeShowing(); });
    PopUpPanel::instance->ShowPopUp(PopUpPanel::OneButton{.message = "Popup_DownloadAllFiles",
                                                          .okCallback = [this] { AttemptDownload(); },
                                                          .messageAdjustedHeight = RETRY_EXTRA_HEIGHT,
                                                          .hideAfter = false,
                                                          .buttonText = "Btn_Retry"});
    const BusyNotice offer;
    // Also ends when a download begins by another route, since the offer would then be pointless.
    co_await Until([&] { return !offer.IsShowing() || AssetBundleLoader::Instance->IsDownloading(); });
}

Task ExerciseBlocker::DownloadOnceReachable() {
    BusyNotice notice("PleaseWait");
    // There is no limit on attempts: the loop ends when the server answers or the task is stopped.
    while (true) {
        const int reach = co_await CheckInternetConnection::instance->PingServer();
        if (reach == CheckInternetConnection::REACHABLE) break;
        notice.Show("UI_CheckInternet");
        co_await Seconds(PROBE_INTERVAL);
    }
    // Goes before the loader starts, which has a question and an overlay of its own to show.
    notice.Hide();
    AssetBundleLoader::Instance->ClearCache();
    AssetBundleLoader::Instance->DownloadAudioFiles();
}

}  // namespace audio
