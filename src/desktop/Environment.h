#pragma once

#include <string>

namespace desktop {

/// The folder of the running program, without a closing slash.
std::string ExecutableFolder();

/// "maruva" in the user's XDG data folder. It need not exist.
std::string DefaultDataFolder();

/// The key of the secrets that no keyring has taken, in the user's XDG configuration folder.
std::string StorageKeyFile();

/// 32 hexadecimal digits that stand for this machine, and that no other program derives.
std::string MachineIdentifier();
std::string MachineName();
/// Such as "Debian GNU/Linux 12 (bookworm)".
std::string SystemName();

/// The language of the user's messages as a BCP 47 tag: "de-DE", "zh-Hant-TW", or "en-US" when none is set.
std::string SystemLanguage();

}  // namespace desktop
