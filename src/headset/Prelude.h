#pragma once

#include "foundation/Prelude.h"

namespace headset {

using namespace foundation;

}  // namespace headset
