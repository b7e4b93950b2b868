#pragma once

#include "platform/Pixels.h"

namespace platform {

/// Close to a Gaussian blur whose deviation is `radius` pixels. The edges keep their brightness.
void Blur(Pixels& pixels, int radius);

}  // namespace platform
