#pragma once

#include "scenes/Prelude.h"

namespace scenes {

/// A card with the app's name and its versions, for a column.
void BuildAboutBox(Object& column);

}  // namespace scenes
