#pragma once

#include "scenes/Prelude.h"

namespace scenes {

/// Both stages of the signal check with their advice, hidden until `SignalQualityCheck` is asked to open.
void BuildSignalCheck(Object& pages);
/// A button that opens the check, offered only for a second-generation headband. Hidden at first.
Object& CheckFitButton(Object& parent);

}  // namespace scenes
