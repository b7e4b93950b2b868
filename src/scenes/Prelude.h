#pragma once

#include "account/Prelude.h"

namespace scenes {

using namespace account;

}  // namespace scenes
