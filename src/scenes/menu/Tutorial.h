#pragma once

#include "foundation/menu/ActivityTutorial.h"
#include "scenes/Prelude.h"

namespace scenes {

/// A page of welcome, one for each exercise and one for the headband. Hidden at first.
ActivityTutorial& BuildTutorial(Object& canvas);

}  // namespace scenes
