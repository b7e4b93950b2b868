/*
 * Declares the one call that fills a scene object for Move.
 */
#pragma once

#include "scenes/Prelude.h"

namespace scenes {

void BuildMoveScene(Object& scene);

}  // namespace scenes
