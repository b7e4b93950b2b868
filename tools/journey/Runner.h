#pragma once

#include <optional>
#include <string>

#include "journey/Journey.h"
#include "journey/script/Script.h"

namespace journey {

struct RunOptions {
    std::string script;
    std::string outFolder;
    std::optional<std::string> language;
    std::string size = "1080x1920";
    std::optional<std::string> settingsFile;
};

/// Checks a script, and then plays it on a fresh phone. Throws, with one line that says where and why, when
/// an option is wrong or the journey fails. `afterwards` gets the app as the script has left it. Without a
/// settings file of the options', a script's NAME.toml beside it is one.
void RunJourney(RunOptions options, const Launcher& launcher,
                const std::function<void(Journey&)>& afterwards = {});

/// Sets up a fresh phone as for a script, and lets `use` work it. The options' script is not read.
void RunOnPhone(const RunOptions& options, const Launcher& launcher, const std::function<void(Journey&)>& use,
                const std::function<void(Journey&)>& afterwards = {});

/// Plays one line, then proofreads the screen. A failure names the line and leaves a shot.
void Play(const ScriptLine& line, Journey& journey);

/// Plays one more script on the app as an earlier one has left it.
void PlayScript(const std::string& file, Journey& journey);

}  // namespace journey
