/*
 * Builds the first scene: the persistent services, the download overlays, the splash page with its
 * version line, and the gate that leads on to the main menu. Events from the permissions service
 * and the profile reach the gate, which starts the audio download once both have come. The end of
 * that download, good or bad, loads the menu. The services must be built first, because the gate
 * is wired to components found below their root.
 */
#include "scenes/start/StartScene.h"

#include "account/session/Profile.h"
#include "account/update/APKDownloader.h"
#include "account/update/VersionLabels.h"
#include "audio/download/AssetBundleLoader.h"
#include "engine/scene/SceneDirector.h"
#include "foundation/android/ForceAskPermission.h"
#include "scenes/App.h"
#include "scenes/audio/DownloadOverlay.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/PopUps.h"
#include "scenes/start/PersistentRoot.h"

namespace scenes {
namespace {

/// Takes the start one step at a time, so that no step's pop-up replaces another's: the permissions and the
/// version check, in either order; then the audio; and only then the menu, with its token check.
class MenuGate : public Component {
public:
    void PermissionsAsked() { Note(permissionsAsked); }
    void VersionAccepted() { Note(versionAccepted); }

private:
    void OnCreate() override {
        // Success and failure both lead to the menu, so a failed download does not leave the user
        // on the splash page. The events are static, so no loader instance is needed to subscribe.
        AssetBundleLoader::OnDownloadComplete.Add(*this, &MenuGate::OpenMenu);
        AssetBundleLoader::OnDownloadFailed.Add(*this, &MenuGate::OpenMenu);
    }

    void Note(bool& condition) {
        // `exchange` returns the old value, so a repeated report stops here and cannot start a
        // second download. If the permissions come first, the check below still finds
        // `versionAccepted` false and waits; the version's report then finds both true and starts
        // the download.
        if (std::exchange(condition, true)) return;
        if (permissionsAsked && versionAccepted) AssetBundleLoader::Instance->DownloadAudioFiles();
    }

    void OpenMenu() { Scenes().LoadAsync(MAIN_MENU_SCENE); }

    bool permissionsAsked = false;
    bool versionAccepted = false;
};

void BuildVersionLine(Object& footer) {
    auto& version = footer.Add<VersionUI>();
    version.versionText = Value(footer, "Version", theme::caption.Centered());
    version.includeBuildNumber = true;
}

void BuildPackageDownload(Object& canvas) {
    constexpr float EMBLEM_SIZE = 40;
    // Made before the dialog, as the dialog's content hands it the progress bar while being built.
    auto& downloader = canvas.Add<APKDownloader>();
    const UIObject& dialog = Dialog(canvas, "PackageDownload", [&](Object& card) {
        Icon(Wish(card.AddChild("Emblem"), {.height = EMBLEM_SIZE}), "download", theme::accent, EMBLEM_SIZE);
        Text(card, "UI_DownloadingUpdate", theme::heading.Centered());
        downloader.downloadProgressUI = ProgressBar(card);
        Text(card, "UI_DownloadingUpdateDesc", theme::softBody.Centered());
    });
    downloader.apkDownloadingPopup = dialog.Owner();
}

}  // namespace

void BuildStartScene(Object& scene, const platform::BuildSettings& settings) {
    const Object& root = BuildPersistentRoot(scene, settings);
    BuildAudioDownload(scene);

    Canvas(scene, Sheet::Pages, [](Object& canvas) {
        Splash(canvas, "Splash", BuildVersionLine);
        BuildPackageDownload(canvas);
    });
    BuildPopUpPanel(scene);

    auto& gate = scene.Add<MenuGate>();
    // The headset link listens to this same event, so asking for permissions both starts the link
    // and counts towards the gate.
    root.FindBelow<ForceAskPermission>()->actionAfterAskAllPermission.Add(gate, &MenuGate::PermissionsAsked);
    // The profile's request for audio serves as the sign that the version was accepted; the gate
    // holds it back until the permissions are done.
    root.FindBelow<Profile>()->OnDownloadAudioFiles.Add(gate, &MenuGate::VersionAccepted);
}

}  // namespace scenes
