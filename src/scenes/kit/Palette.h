#pragma once

#include "scenes/Prelude.h"

namespace scenes {

/// The theme as a `ColorManager`, for the components of a scene that look their colours up by name.
void BuildPalette(Object& scene);

}  // namespace scenes
