#pragma once

#include "desktop/QtSession.h"

namespace desktop {

inline void StartQtOnce() {
    // Never destroyed: by the time statics are, Qt's own have gone.
    [[maybe_unused]] static const auto* const session = new QtSession(QtSession::Mode::Offscreen);
}

}  // namespace desktop
