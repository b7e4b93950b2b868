#pragma once

#include <optional>

#include "platform/Cameras.h"

namespace standins {

/// The phone's cameras: the real ones where there are any, else pretended ones that look at a picture, and
/// without a picture none at all.
class PhoneCameras : public platform::Cameras {
public:
    /// From `Play` to the first frame.
    static constexpr float START_SECONDS = 0.2f;

    std::vector<platform::CameraInfo> List() override;
    std::unique_ptr<platform::CameraCapture> Open(const platform::CameraInfo& camera) override;

    void Advance(float seconds) { now += seconds; }

    platform::Cameras* realCameras = nullptr;

    std::vector<platform::CameraInfo> pretended{{"front", true}, {"back", false}};
    /// Delivered as it is, whatever the next two say of it. It may change while a camera plays.
    std::shared_ptr<const platform::Pixels> picture;
    bool isVerticallyMirrored = false;
    int rotationAngle = 0;

    /// The ids of the pretended cameras that have been opened, in order.
    std::vector<std::string> opened;
    bool IsPlaying() const { return playingSince.has_value(); }

private:
    class Capture;

    double now = 0;
    std::optional<double> playingSince;
};

}  // namespace standins
