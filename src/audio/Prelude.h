#pragma once

#include "account/Prelude.h"

namespace audio {

using namespace account;

}  // namespace audio
