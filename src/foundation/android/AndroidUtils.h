#pragma once

#include <string>

#include "platform/JavaBridge.h"

namespace foundation {

/// Small requests to Android, made through the Java bridge. Failures throw `platform::JavaError`.
class AndroidUtils {
public:
    static constexpr int RUNTIME_PERMISSIONS_MIN_SDK_LEVEL = 23;
    static constexpr const char* PERMISSION_RECORD_AUDIO = "android.permission.RECORD_AUDIO";
    static constexpr const char* PERMISSION_CAMERA = "android.permission.CAMERA";

    static int GetSDKLevel();
    static platform::JavaRef Activity();
    static platform::JavaRef SystemService(const std::string& name);

    /// Always true on an Android so old that it grants everything at installation.
    static bool RuntimePermissionGranted(const std::string& permission);
    static void EnableBluetoothAdapter();
};

}  // namespace foundation
