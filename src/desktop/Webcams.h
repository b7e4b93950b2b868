#pragma once

#include "platform/Cameras.h"

namespace desktop {

/// The computer's own cameras. Qt Multimedia is slow to load, so it lives in a module beside the program,
/// which is opened at the first call. Without the module there are no cameras. Needs a `QtSession`.
class Webcams final : public platform::Cameras {
public:
    std::vector<platform::CameraInfo> List() override;
    std::unique_ptr<platform::CameraCapture> Open(const platform::CameraInfo& camera) override;

private:
    bool Load();

    std::unique_ptr<platform::Cameras> loaded;
};

}  // namespace desktop

/// The module's entry point. The caller owns the result.
extern "C" platform::Cameras* MaruvaCreateCameras();
