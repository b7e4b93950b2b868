#pragma once

#include "scenes/Prelude.h"

namespace scenes {

/// The live lights of one headband generation, 250 by 70 and hidden at first: a band with its four sensors,
/// a word on the fit, and for the second generation the pulse.
Object& SignalLights(Object& parent, bool isKV2);

}  // namespace scenes
