#pragma once

#include "engine/ui/graphics/Label.h"
#include "foundation/localisation/Language.h"
#include "scenes/Prelude.h"

namespace scenes {

/// The language's own family first, then those that a name in another script may need.
Font FontOf(Language language, FontWeight weight = FontWeight::Regular);

}  // namespace scenes
