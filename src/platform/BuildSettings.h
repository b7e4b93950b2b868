#pragma once

#include <string>

namespace platform {

/// Aids for those who work on the exercises.
struct DeveloperSwitches {
    bool add1MinBreatheTestTimer = false;
    bool add1MinListenTestTimer = false;
    bool add1MinMoveTestTimer = false;
    bool showBreatheDebugDisplay = false;
    bool showListenDebugDisplay = false;
    bool showMoveDebugDisplay = false;
    bool showSummaryPanelDebugDisplay = false;
    bool showListenRawDataDebugDisplay = false;
    bool enableExerciseMenuSFX = true;
    bool writeEEGToFile = false;
};

/// What differs between builds of the app. The host reads it and hands it to the scenes.
struct BuildSettings {
    bool forChina = false;
    std::string savedDataPassword;
    DeveloperSwitches developer;
};

}  // namespace platform
