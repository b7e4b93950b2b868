#pragma once

#include "headset/pairing/ScanKelviruneUI.h"
#include "headset/qr/KelviruneQRScanner.h"
#include "scenes/Prelude.h"

namespace scenes {

/// The camera page that opens from the scan page, and its dialog for a refused permission. Both are hidden.
KelviruneQRScanner& BuildQrScanner(Object& pages, ScanKelviruneUI& scanPage);

}  // namespace scenes
