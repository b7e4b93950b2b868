#include "standins/phone/PhoneCameras.h"

#include <algorithm>

namespace standins {

/// As on most phones, one camera runs at a time.
class PhoneCameras::Capture final : public platform::CameraCapture {
public:
    explicit Capture(PhoneCameras& cameras) : cameras(cameras) {}
    ~Capture() override { Stop(); }

    void Play() override { cameras.playingSince = cameras.now; }
    void Stop() override { cameras.playingSince.reset(); }
    bool IsPlaying() const override { return cameras.IsPlaying(); }

    std::shared_ptr<const platform::Pixels> Frame() override {
        const bool hasStarted = IsPlaying() && cameras.now - *cameras.playingSince >= START_SECONDS;
        return hasStarted ? cameras.picture : nullptr;
    }
    bool IsVerticallyMirrored() const override { return cameras.isVerticallyMirrored; }
    int RotationAngle() const override { return cameras.rotationAngle; }

private:
    PhoneCameras& cameras;
};

std::vector<platform::CameraInfo> PhoneCameras::List() {
    std::vector<platform::CameraInfo> real;
    if (realCameras) real = realCameras->List();
    return real.empty() && picture ? pretended : real;
}

std::unique_ptr<platform::CameraCapture> PhoneCameras::Open(const platform::CameraInfo& camera) {
    if (std::ranges::find(pretended, camera.id, &platform::CameraInfo::id) == pretended.end())
        return realCameras ? realCameras->Open(camera) : nullptr;
    opened.push_back(camera.id);
    return std::make_unique<Capture>(*this);
}

}  // namespace standins
