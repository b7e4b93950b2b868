#pragma once

#include <string>
#include <string_view>

namespace account {

/// The second line of `BuildVersion.txt`.
struct BuildVersion {
    std::string buildVersion;
    std::string appVersion;
    std::string assetBundleVersion;
    /// The last of the three once more, untrimmed: the server knows builds by it.
    std::string buildNumber;

    /// A field that is missing stays empty.
    static BuildVersion Parse(std::string_view text);
};

}  // namespace account
