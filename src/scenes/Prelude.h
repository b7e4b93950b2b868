#pragma once

#include "exercises/Prelude.h"

namespace scenes {

using namespace exercises;

}  // namespace scenes
