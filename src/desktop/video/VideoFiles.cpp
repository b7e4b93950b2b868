/*
 * Loads the decoding module from the program's own folder, finds its entry point and hands the
 * decoder it makes to a BlendedVideo.
 */
#include "desktop/video/VideoFiles.h"

#include <QLibrary>

#include "desktop/Environment.h"
#include "desktop/video/BlendedVideo.h"
#include "platform/Files.h"

namespace desktop {

std::unique_ptr<platform::Video> VideoFiles::Open(const std::string& name) {
    // Destroying a QLibrary does not unload it, so the decoder's code outlives this local.
    QLibrary library(QString::fromStdString(ExecutableFolder() + "/libmaruva-video.so"));
    const auto open = reinterpret_cast<decltype(&MaruvaOpenVideo)>(library.resolve("MaruvaOpenVideo"));
    if (!open) throw platform::FileError(library.errorString().toStdString());
    const std::string path = folder + "/" + name + ".mp4";
    return std::make_unique<BlendedVideo>(std::unique_ptr<VideoDecoder>(open(path.c_str())));
}

}  // namespace desktop
