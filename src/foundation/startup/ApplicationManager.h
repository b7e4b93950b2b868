#pragma once

#include "foundation/Prelude.h"
#include "platform/BuildSettings.h"

namespace foundation {

/// Keeps the screen awake, quits on a double press of the back key, and holds the developer switches that
/// the exercises read. App-wide.
class ApplicationManager : public Component {
public:
    static inline Ref<ApplicationManager> instance;

    platform::DeveloperSwitches switches;

    bool Is1MinBreatheTimerAdded() const { return switches.add1MinBreatheTestTimer; }
    bool Is1MinListenTimerAdded() const { return switches.add1MinListenTestTimer; }
    bool Is1MinMoveTimerAdded() const { return switches.add1MinMoveTestTimer; }
    bool IsBreatheDebugDisplayShown() const { return switches.showBreatheDebugDisplay; }
    bool IsListenDebugDisplayShown() const { return switches.showListenDebugDisplay; }
    bool IsMoveDebugDisplayShown() const { return switches.showMoveDebugDisplay; }
    bool IsSummaryDebugDisplayShown() const { return switches.showSummaryPanelDebugDisplay; }
    bool IsListenRawDataDebugDisplayShown() const { return switches.showListenRawDataDebugDisplay; }
    bool IsExerciseMenuSFXEnabled() const { return switches.enableExerciseMenuSFX; }

    void CheckBluetoothConnection(bool connectAfterChecking = true);
    /// A failure is only logged.
    static void EnableBluetooth();

private:
    /// The seconds within which a second press of the back key quits.
    static constexpr float timer = 1;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnSceneLoaded();
    void OnBackPressed();
    void CloseBackWindow();

    int clickCounter = 0;
    float countdownTimer = timer;
    bool isCountingDown = false;
};

}  // namespace foundation
