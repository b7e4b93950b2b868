#pragma once

#include <string>
#include <vector>

#include "standins/phone/JavaRuntime.h"
#include "standins/phone/OtherApp.h"

namespace standins {

/// Android's package installer, with the intents and the file provider that lead to it. It takes the focus
/// for a moment and notes the file; it installs nothing. Main thread only.
class Installer {
public:
    Installer(OtherApp& screen, const std::string& appName) : screen(screen), appName(appName) {}

    void RegisterClasses(JavaRuntime& java);
    /// Throws, as Android does, for an intent that the installer would not answer or could not read.
    void StartActivity(platform::JavaObject& intent);

    /// False for a phone whose installer is switched off.
    bool isAvailable = true;
    /// The path of each package that it was opened with.
    std::vector<std::string> offered;

private:
    std::string ContentRoot() const { return "content://" + appName + ".provider"; }
    std::string UriForFile(const platform::JavaArguments& arguments) const;

    OtherApp& screen;
    const std::string& appName;
};

}  // namespace standins
