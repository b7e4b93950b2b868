/*
 * Puts the app's versions on screen, with underscores turned into dots. VersionHandler parses its
 * text asset into two statics that VersionUI reads, so it must have run before a label or pop-up
 * is filled. VersionChecker takes its versions from the profile instead.
 */
#include "account/update/VersionLabels.h"

#include "account/session/Profile.h"
#include "engine/scene/Singleton.h"
#include "formats/Text.h"
#include "foundation/popups/PopUpPanel.h"

namespace account {
namespace {

std::string Dotted(std::string_view version) {
    return formats::ReplaceAll(version, "_", ".");
}

}  // namespace

void VersionHandler::OnCreate() {
    if (!KeepFirstCopy(instance, *this)) return;
    const BuildVersion versions = BuildVersion::Parse(buildVersionTextAsset.text);
    *buildVersion = versions.buildVersion;
    *appVersion = versions.appVersion;
}

void VersionUI::DisplayVersion() {
    if (!versionText) return;
    // The "@" holds the place of replaceText, which goes in last: with "Beta ", version 1_2_0
    // shows as "Beta v1.2.0", and with an empty text as "v1.2.0".
    std::string text = "@v" + Dotted(*VersionHandler::appVersion);
    if (includeBuildNumber) text += " build " + *VersionHandler::buildVersion;
    versionText->SetText(formats::ReplaceAll(text, "@", replaceText));
}

void VersionUI::DisplayVersionPopup() {
    PopUpPanel::instance->ShowPopUp("Maruva version " + Dotted(*VersionHandler::appVersion) + "\n(build " +
                                    *VersionHandler::buildVersion + ")");
}

void VersionChecker::OnEnable() {
    const BuildVersion& versions = Profile::instance->Versions();
    maruvaText->SetText("Brelin Maruva");
    appVersion->SetText(Dotted(versions.appVersion));
    buildVersionText->SetText(Dotted(versions.buildVersion));
    assetBundleText->SetText(Dotted(versions.assetBundleVersion));
}

}  // namespace account
