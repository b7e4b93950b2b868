#pragma once

#include "foundation/Prelude.h"

namespace scenes {

using namespace foundation;

}  // namespace scenes
