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
};

}  // namespace platform
