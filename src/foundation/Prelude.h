#pragma once

#include "engine/Prelude.h"

namespace foundation {

using namespace engine;

}  // namespace foundation
