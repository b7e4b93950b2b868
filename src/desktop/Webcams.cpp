/*
 * Forwards camera calls to an object made by a separately loaded module. Both calls go through
 * `Load`, which does its work until it has succeeded once.
 */
#include "desktop/Webcams.h"

#include <QLibrary>

#include "desktop/Environment.h"
#include "platform/Log.h"

namespace desktop {

std::vector<platform::CameraInfo> Webcams::List() {
    return Load() ? loaded->List() : std::vector<platform::CameraInfo>();
}

std::unique_ptr<platform::CameraCapture> Webcams::Open(const platform::CameraInfo& camera) {
    return Load() ? loaded->Open(camera) : nullptr;
}

bool Webcams::Load() {
    if (loaded) return true;
    // Qt's other back end, GStreamer, fails without plug-ins that a desktop need not have.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    // The destructor of `QLibrary` does not unload the module, so its code outlives this local
    // variable.
    QLibrary library(QString::fromStdString(ExecutableFolder() + "/libmaruva-multimedia.so"));
    const auto create =
        reinterpret_cast<decltype(&MaruvaCreateCameras)>(library.resolve("MaruvaCreateCameras"));
    if (!create) {
        platform::LogWarning("Webcams cannot be used: {}", library.errorString().toStdString());
        // `loaded` stays empty, so the next call tries again and picks up a module added since.
        return false;
    }
    loaded.reset(create());
    return true;
}

}  // namespace desktop
