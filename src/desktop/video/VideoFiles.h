#pragma once

#include "platform/Videos.h"

namespace desktop {

/// The clips `<folder>/<name>.mp4`. The decoding libraries are slow to load, so they live in a module beside
/// the program, which is opened with the first clip.
class VideoFiles final : public platform::Videos {
public:
    explicit VideoFiles(std::string folder) : folder(std::move(folder)) {}

    std::unique_ptr<platform::Video> Open(const std::string& name) override;

    std::string folder;
};

}  // namespace desktop
