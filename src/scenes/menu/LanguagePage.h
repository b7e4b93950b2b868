#pragma once

#include "foundation/panels/UIObject.h"
#include "scenes/Prelude.h"

namespace scenes {

/// The fifteen languages, each under its own name. Hidden at first.
UIObject& BuildLanguagePage(Object& canvas);

}  // namespace scenes
