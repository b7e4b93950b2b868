#pragma once

#include "scenes/Prelude.h"

namespace scenes {

/// The audio's loader with its overlay, on a canvas of their own that is kept across scenes.
void BuildAudioDownload(Object& scene);

}  // namespace scenes
