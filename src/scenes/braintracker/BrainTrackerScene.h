#pragma once

#include "platform/BuildSettings.h"
#include "scenes/Prelude.h"

namespace scenes {

/// The brain tracker: its intro, the two surveys, the live view of a recording, and its summary.
void BuildBrainTrackerScene(Object& scene, const platform::BuildSettings& settings);

}  // namespace scenes
