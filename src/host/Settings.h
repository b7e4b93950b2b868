#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/BuildSettings.h"
#include "standins/headband/HeadbandOptions.h"
#include "standins/phone/PhoneOptions.h"

namespace host {

/// Its message is one line for the user, which names the file and the key.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All that settings.toml says.
struct Settings {
    platform::BuildSettings build;
    standins::PhoneOptions phone;
    standins::HeadbandOptions headband;
    /// Empty leaves it to the device.
    std::string systemLanguage;
    /// Of the installed app. Empty leaves it to the device.
    std::string versionName;
    /// What the phone's camera sees where there is no webcam. Empty means no camera.
    std::string cameraPicture;
};

/// Reads settings.toml from beside the executable, and then the keys of `overrideFile` over it.
Settings LoadSettings(const std::optional<std::string>& overrideFile = {});

}  // namespace host
