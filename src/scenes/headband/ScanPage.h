#pragma once

#include "headset/pairing/ScanKelviruneUI.h"
#include "scenes/Prelude.h"

namespace scenes {

/// The search for headbands, its results, and the connecting and connected views. Hidden at first.
ScanKelviruneUI& BuildScanPage(Object& pages);

}  // namespace scenes
