#pragma once

#include "foundation/pool/ObjectPoolHandler.h"
#include "scenes/Prelude.h"

namespace scenes {

/// Gives the pool the cards of a saved and of a scanned headband.
void AddHeadbandCards(ObjectPoolHandler& pool);

}  // namespace scenes
