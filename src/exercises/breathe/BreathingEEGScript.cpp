/*
 * Switches the headband's EEG stream on and samples it once a second into the readings until told
 * to stop. Pausing only skips samples; the stream stays on. The readings outlive the stop and are
 * emptied at the next start.
 */
#include "exercises/breathe/BreathingEEGScript.h"

#include <utility>

#include "exercises/breathe/playBreathingSoundScript.h"
#include "exercises/session/Tick.h"
#include "foundation/startup/ApplicationManager.h"
#include "headset/link/BKV_Manager.h"

namespace exercises {

void BreathingEEGScript::StartStoringBrainValues() {
    StartEEG();
    isPaused = false;
    readings = {};
    Restart(storeTask, RunEvery(
                           1, [this] { return !isPaused; }, [this] { Sample(); }));
}

void BreathingEEGScript::StopStoringBrainValues() {
    StopEEG();
    storeTask.Stop();
}

void BreathingEEGScript::StartEEG() {
    BKV_Manager::instance->SetReceiveEEG(true);
    isStreaming = true;
    const bool showsDebug =
        ApplicationManager::instance && ApplicationManager::instance->IsBreatheDebugDisplayShown();
    for (const Ref<Label>& label : {attentionText, relaxationText}) {
        if (label) label->Owner().SetActive(showsDebug);
    }
}

// Taking the flag down first makes a second stop harmless, as when the component is disabled after
// the session has already stopped it.
void BreathingEEGScript::StopEEG() {
    if (std::exchange(isStreaming, false) && BKV_Manager::instance)
        BKV_Manager::instance->SetReceiveEEG(false);
}

void BreathingEEGScript::Sample() {
    const playBreathingSoundScript& timeline = *breathingSoundScript;
    readings.Sample(*exerciseMenu, timeline.IsDuringSession() && IsBaselineTime(timeline.CurTime()));
}

}  // namespace exercises
