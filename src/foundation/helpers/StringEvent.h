#pragma once

#include <string>

#include "foundation/Prelude.h"

namespace foundation {

using StringEvent = Event<const std::string&>;

}  // namespace foundation
