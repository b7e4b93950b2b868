#pragma once

#include "platform/BuildSettings.h"
#include "scenes/Prelude.h"

namespace scenes {

/// Brings the app-wide objects to life, and shows the logo until the permissions have been asked for.
void BuildStartScene(Object& scene, const platform::BuildSettings& settings);

}  // namespace scenes
