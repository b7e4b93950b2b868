#pragma once

#include "audio/Prelude.h"

namespace audio {

/// The cover over the exercises. It goes once the clips are loaded, and until then offers to fetch them.
class ExerciseBlocker : public Component {
public:
    /// A tap on the cover.
    void CheckIfBlock();
    /// Tells a user who has the clips that the app is offline, and then goes on to the menu's invitation.
    void CheckIfBlockOrOfflineWarning();
    /// Probes until the server answers, and then starts the download.
    void AttemptDownload();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool attemptingDownload() const { return attemptDownloadTask.IsRunning(); }
    void DisableBlocker();
    void BlockExercise();
    Task OfferRetry();
    Task DownloadOnceReachable();

    TaskSlot attemptDownloadTask;
    TaskSlot blockTask;
};

}  // namespace audio
