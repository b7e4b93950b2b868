#pragma once

#include <string>

#include "headset/link/BKV_Manager.h"
#include "support/Stage.h"

namespace support {

/// The connect ids of two of the stand-in's headbands.
inline constexpr const char* SECOND_GENERATION = "D4:36:39:6B:1A:27";
inline constexpr const char* FIRST_GENERATION = "C1:5E:0A:93:7D:44_BRELIN";

/// Switches the phone's Bluetooth on and adds the manager with its facades, which start in the next frame.
headset::BKV_Manager& AddHeadsetLink(Stage& stage);

/// Runs until the plug-in has started, connects, and runs until the link is ready and has said so. Fails the
/// test if it never is.
void ConnectHeadset(Stage& stage, const std::string& connectId = SECOND_GENERATION);

}  // namespace support
