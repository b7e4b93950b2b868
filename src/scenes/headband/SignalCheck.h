#pragma once

#include "scenes/Prelude.h"

namespace scenes {

/// Both stages of the signal check with their advice, hidden until `SignalQualityCheck` is asked to open.
void BuildSignalCheck(Object& pages);

}  // namespace scenes
