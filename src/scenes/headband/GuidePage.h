#pragma once

#include "foundation/panels/UIObject.h"
#include "scenes/Prelude.h"

namespace scenes {

/// How to connect a headband, in three steps.
UIObject& BuildGuidePage(Object& pages);

}  // namespace scenes
