/*
 * Lists the cameras that Qt knows and captures from one of them. Qt pushes frames into a video
 * sink, whose signal merely raises `hasNewFrame`; the costly conversion to pixels waits until
 * `Frame` is called. Frames that arrive between two calls are thus skipped, and the latest picture
 * is handed out again until a newer one comes.
 */
#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <utility>

#include "desktop/Webcams.h"
#include "desktop/painting/PixelPicture.h"

namespace desktop {
namespace {

/// Enough to read a small code, and cheap to convert. Left alone, Qt takes the largest.
QCameraFormat ModestFormat(const QCameraDevice& device) {
    constexpr int WANTED_HEIGHT = 720;
    const QList<QCameraFormat> formats = device.videoFormats();
    if (formats.isEmpty()) return {};
    return std::ranges::min(formats, {}, [](const QCameraFormat& format) {
        // Pairs compare by distance from the wanted height, then by negated rate, so the fastest
        // wins a tie: 1080 lines at 30 gives (360, -30), 720 at 30 gives (0, -30), and 720 at 60
        // wins with (0, -60).
        return std::pair(std::abs(format.resolution().height() - WANTED_HEIGHT), -format.maxFrameRate());
    });
}

class QtCapture final : public platform::CameraCapture {
public:
    explicit QtCapture(const QCameraDevice& device) : camera(device) {
        session.setCamera(&camera);
        session.setVideoSink(&sink);
        camera.setCameraFormat(ModestFormat(device));
        // A change of frame while the camera is inactive does not count, so it cannot bring back a
        // picture after `Stop` has cleared it.
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink, [this] { hasNewFrame = IsPlaying(); });
        QObject::connect(&camera, &QCamera::errorOccurred, &camera,
                         [](QCamera::Error, const QString& reason) { qWarning() << "Webcam:" << reason; });
    }

    void Play() override { camera.start(); }
    void Stop() override {
        camera.stop();
        hasNewFrame = false;
        frame = nullptr;
    }
    bool IsPlaying() const override { return camera.isActive(); }

    std::shared_ptr<const platform::Pixels> Frame() override {
        if (std::exchange(hasNewFrame, false)) frame = PixelsOf(sink.videoFrame().toImage());
        return frame;
    }
    // `toImage` has already set the frame upright.
    bool IsVerticallyMirrored() const override { return false; }
    int RotationAngle() const override { return 0; }

private:
    QVideoSink sink;
    QCamera camera;
    // Declared after the sink and the camera so that it is destroyed before them, as it points to
    // both.
    QMediaCaptureSession session;
    bool hasNewFrame = false;
    std::shared_ptr<const platform::Pixels> frame;
};

class QtCameras final : public platform::Cameras {
public:
    std::vector<platform::CameraInfo> List() override {
        std::vector<platform::CameraInfo> cameras;
        for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
            cameras.push_back({device.id().toStdString(), device.position() == QCameraDevice::FrontFace});
        }
        return cameras;
    }

    std::unique_ptr<platform::CameraCapture> Open(const platform::CameraInfo& camera) override {
        for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
            // The devices are listed anew, since a camera may have been unplugged after `List`;
            // the result is then null.
            if (device.id().toStdString() == camera.id) return std::make_unique<QtCapture>(device);
        }
        return nullptr;
    }
};

}  // namespace
}  // namespace desktop

platform::Cameras* MaruvaCreateCameras() {
    return new desktop::QtCameras;
}
