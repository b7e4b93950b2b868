#pragma once

#include "headset/Prelude.h"

namespace scenes {

using namespace headset;

}  // namespace scenes
