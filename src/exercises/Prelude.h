#pragma once

#include "audio/Prelude.h"

namespace exercises {

using namespace audio;

}  // namespace exercises
