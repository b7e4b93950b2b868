/*
 * Offers the one function that fills a scene with Listen.
 */
#pragma once

#include "scenes/Prelude.h"

namespace scenes {

void BuildListenScene(Object& scene);

}  // namespace scenes
