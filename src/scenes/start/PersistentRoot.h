#pragma once

#include "platform/BuildSettings.h"
#include "scenes/Prelude.h"

namespace scenes {

/// All that lives as long as the app does, and the wiring between its layers.
Object& BuildPersistentRoot(Object& scene, const platform::BuildSettings& settings);

}  // namespace scenes
