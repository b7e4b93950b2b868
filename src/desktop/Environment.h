#pragma once

#include <string>

namespace desktop {

/// The folder of the running program, without a closing slash.
std::string ExecutableFolder();

/// "maruva" in the user's XDG data folder. It need not exist.
std::string DefaultDataFolder();

/// The language of the user's messages as a BCP 47 tag: "de-DE", "zh-Hant-TW", or "en-US" when none is set.
std::string SystemLanguage();

}  // namespace desktop
