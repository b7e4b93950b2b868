#pragma once

#include "headset/Prelude.h"

namespace account {

using namespace headset;

}  // namespace account
