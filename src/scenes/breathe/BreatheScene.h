/*
 * Declares the builder that fills an existing object, passed by reference.
 */
#pragma once

#include "scenes/Prelude.h"

namespace scenes {

void BuildBreatheScene(Object& scene);

}  // namespace scenes
