#pragma once

#include "platform/BuildSettings.h"

namespace scenes {

inline constexpr const char* START_SCENE = "StartScene";
inline constexpr const char* MAIN_MENU_SCENE = "MainMenuScene";
inline constexpr const char* LISTEN_SCENE = "ListenScene";
inline constexpr const char* BREATHE_SCENE = "BreatheScene";
inline constexpr const char* MOVE_SCENE = "MoveScene";
inline constexpr const char* BRAIN_TRACKER_SCENE = "BrainTrackerScene";

/// Makes the app's scenes known to the running engine, and opens the first.
void LaunchApp(const platform::BuildSettings& settings);

}  // namespace scenes
