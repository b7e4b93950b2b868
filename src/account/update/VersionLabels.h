#pragma once

#include <string>

#include "account/Prelude.h"
#include "engine/PerLaunch.h"
#include "engine/ui/graphics/Label.h"
#include "foundation/helpers/TextAsset.h"

/// What shows the app's versions to the user.
namespace account {

/// Reads the versions for `VersionUI`. App-wide; the first copy stays.
class VersionHandler : public Component {
public:
    static inline Ref<VersionHandler> instance;
    static inline PerLaunch<std::string> buildVersion;
    static inline PerLaunch<std::string> appVersion;

    TextAsset buildVersionTextAsset;

private:
    void OnCreate() override;
};

/// The app's version in one line, such as "v1.2.0 build 34", or in a pop-up.
class VersionUI : public Component {
public:
    /// May be empty.
    Ref<Label> versionText;
    bool includeBuildNumber = false;
    /// Goes before the "v".
    std::string replaceText;

    void DisplayVersion();
    void DisplayVersionPopup();

private:
    void OnStart() override { DisplayVersion(); }
};

/// Fills the about box with the profile's versions.
class VersionChecker : public Component {
public:
    Ref<Label> maruvaText;
    Ref<Label> appVersion;
    Ref<Label> buildVersionText;
    Ref<Label> assetBundleText;

private:
    void OnEnable() override;
};

}  // namespace account
