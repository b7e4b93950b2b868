#pragma once

#include "audio/Prelude.h"

namespace scenes {

using namespace audio;

}  // namespace scenes
