#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Pixels.h"

namespace platform {

struct CameraInfo {
    std::string id;
    bool isFrontFacing = false;
};

/// The live picture of one camera. It is stopped at first, and when it is destroyed.
class CameraCapture {
public:
    virtual ~CameraCapture() = default;

    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

    /// The newest frame: the same object until there is a newer one. None while the camera is stopped, and
    /// for a moment after it is started.
    virtual std::shared_ptr<const Pixels> Frame() = 0;
    /// Whether the rows of a frame come bottom first.
    virtual bool IsVerticallyMirrored() const = 0;
    /// The degrees by which a frame, with its rows in order, must be turned clockwise to stand upright.
    virtual int RotationAngle() const = 0;
};

class Cameras {
public:
    virtual ~Cameras() = default;

    virtual std::vector<CameraInfo> List() = 0;
    /// None when that camera has gone.
    virtual std::unique_ptr<CameraCapture> Open(const CameraInfo& camera) = 0;
};

}  // namespace platform
