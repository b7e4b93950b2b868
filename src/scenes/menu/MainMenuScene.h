#pragma once

#include "scenes/Prelude.h"

namespace scenes {

void BuildMainMenuScene(Object& scene);

}  // namespace scenes
