#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/QtSession.h"

namespace desktop {

inline void StartQtOnce() {
    // Never destroyed: by the time statics are, Qt's own have gone.
    [[maybe_unused]] static const auto* const session = new QtSession(QtSession::Mode::Offscreen);
}

/// An empty folder that lasts as long as a test.
struct ScratchFolder {
    ScratchFolder() {
        if (!mkdtemp(path.data())) std::abort();
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "maruva-XXXXXX";
};

}  // namespace desktop
