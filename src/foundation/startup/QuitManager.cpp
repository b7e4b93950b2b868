/*
 * Reads the device record from the data folder into `devicesRead`, creating the folder first.
 */
#include "foundation/startup/QuitManager.h"

#include "platform/Files.h"

namespace foundation {

void QuitManager::OnCreate() {
    platform::Files& files = Device().files;
    LogDebug("DP {}", files.AppFolder());
    LogDebug("persistent Dp {}", files.DataFolder());
    try {
        files.CreateFolder(files.DataFolder());
        previousDevices.assignLogPath(files.DataFolder() + '/', "deviceRecord");
        previousDevices.readFile(*devicesRead);
    } catch (const platform::FileError& error) {
        // Creation carries on after a file error, so `Initialization` may find no lines to sort.
        LogError("{}", error.what());
    }
    LogDebug("DP END");
}

}  // namespace foundation
