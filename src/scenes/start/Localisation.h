#pragma once

#include "foundation/localisation/TextHandler.h"
#include "scenes/Prelude.h"

namespace scenes {

/// Gives the text handler the app's banks and fonts.
void SetUpLocalisation(TextHandler& texts);

}  // namespace scenes
