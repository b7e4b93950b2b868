#pragma once

#include "headset/signal/SignalQualityCheck.h"
#include "scenes/Prelude.h"

namespace scenes {

/// The pop-ups for someone who does not get through a stage of the signal check.
void BuildSignalCheckAdvice(Object& parent, SignalQualityCheck& check);

}  // namespace scenes
