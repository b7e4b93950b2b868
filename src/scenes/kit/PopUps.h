#pragma once

#include "scenes/Prelude.h"

namespace scenes {

/// The pop-up panel that every scene carries, above all its pages.
void BuildPopUpPanel(Object& scene);

}  // namespace scenes
