#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// What does not change while the app runs.
struct DeviceFacts {
    /// A BCP 47 tag, such as "de-DE" or "zh-Hant-TW".
    std::string systemLanguage = "en-US";
    /// The keyboard is on the screen.
    bool isMobile = true;
    /// All of the app's random numbers follow from it.
    std::uint32_t randomSeed = 0;

    /// Tells this device from others, and stays the same between launches.
    std::string uniqueIdentifier = "5f0c2d9a7be14c6883a1d4e07b92f356";
    std::string model = "Simulated Phone";
    /// What its owner calls it.
    std::string name = "Test phone";
    /// "Handheld" or "Desktop".
    std::string type = "Handheld";

    /// The app as it is installed.
    std::string packageName = "com.brelin.maruva2";
    std::string versionName = "1.0.0";
};

}  // namespace platform
