#pragma once

#include "scenes/Prelude.h"

namespace scenes {

/// The night gradient, with three ranges of hills that drift slowly by.
Object& BuildWaveBackground(Object& canvas);

}  // namespace scenes
