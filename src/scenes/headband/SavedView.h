#pragma once

#include "headset/pairing/SavedKelviruneUI.h"
#include "scenes/Prelude.h"

namespace scenes {

/// What the headband tab shows: the saved headband or an invitation to add one. Its guide goes into `pages`.
SavedKelviruneUI& BuildSavedView(Object& tab, Object& pages);

}  // namespace scenes
