/*
 * Builds the tree of services that outlives single scenes, mostly one child object per service,
 * and wires them together. The build settings flow into the foundation, the account and the
 * headset link. The account's profile is made before the texts and the headset link, since the
 * former read its region and the latter listens for its login. Audio and the exercise tracker
 * depend on nothing made here, and come last.
 */
#include "scenes/start/PersistentRoot.h"

#include "account/server/CheckInternetConnection.h"
#include "account/session/Profile.h"
#include "account/update/VersionCheck.h"
#include "account/update/VersionLabels.h"
#include "audio/channels/BGMManager.h"
#include "audio/channels/SFXManager.h"
#include "audio/sequences/SequenceManager.h"
#include "exercises/session/ExerciseTracker.h"
#include "foundation/android/ForceAskPermission.h"
#include "foundation/palettes/UIReference.h"
#include "foundation/saveddata/LocalDataSystem.h"
#include "foundation/startup/ApplicationManager.h"
#include "foundation/startup/Initialization.h"
#include "foundation/startup/LandScapeLock.h"
#include "foundation/startup/MultitouchHandler.h"
#include "foundation/startup/PersistentSystemParent.h"
#include "foundation/startup/QuitManager.h"
#include "headset/link/BKV_BLE.h"
#include "headset/link/BKV_EEG.h"
#include "headset/link/BKV_Manager.h"
#include "headset/pairing/KelviruneConnectionManager.h"
#include "headset/signal/ConnectionPanelRedirect.h"
#include "platform/Files.h"
#include "scenes/kit/Theme.h"
#include "scenes/start/Localisation.h"

namespace scenes {
namespace {

/// Each on an object of its own, as a singleton's rule acts on its whole object.
template <class T>
T& AddService(Object& root, std::string name) {
    // Returns the component rather than its object, so that callers can set its fields in the same
    // statement, or reach the object through `Owner`.
    return root.AddChild(std::move(name)).Add<T>();
}

void AddFoundation(Object& root, const platform::BuildSettings& settings) {
    AddService<ApplicationManager>(root, "Application").switches = settings.developer;
    AddService<LandScapeLock>(root, "Orientation");
    AddService<InputHandlers::MultitouchHandler>(root, "Multitouch");
    // `Initialization` shares this object instead of getting its own, so whatever happens to the
    // object happens to both.
    AddService<QuitManager>(root, "DeviceRecord").Owner().Add<Initialization>();
    // The colours are matched by position, so reordering them changes which colour each use gets.
    AddService<UIReference>(root, "Palette").colors = {theme::green,  theme::softText, theme::orange,
                                                       theme::yellow, theme::text,     theme::onAccent};
    AddService<LocalDataSystem>(root, "SavedData").password = settings.savedDataPassword;
}

account::Profile& AddAccount(Object& root, const platform::BuildSettings& settings) {
    auto& profile = AddService<account::Profile>(root, "Profile");
    // Has to come before `AddTexts`, which asks the profile whether it is for China.
    profile.Configure(settings);
    profile.buildVersionTextAsset = TextAsset::Load("BuildVersion.txt");
    // The HTTP and version check components sit on the profile's own object and share its
    // lifetime. The profile points to both, and the version check points back.
    profile.http = profile.Owner().Add<account::HTTP>();
    profile.versionCheck = profile.Owner().Add<VersionCheck>();
    profile.versionCheck->profile = profile;
    profile.versionCheck->storePageUrl = settings.storePageUrl;
    // Copies the asset loaded above, so it has to follow that load. Both places then show the same
    // build version.
    AddService<VersionHandler>(root, "Versions").buildVersionTextAsset = *profile.buildVersionTextAsset;
    AddService<account::CheckInternetConnection>(root, "Reachability");
    return profile;
}

void AddTexts(Object& root, const account::Profile& profile) {
    auto& texts = AddService<TextHandler>(root, "Texts");
    // Set before the banks are loaded in `SetUpLocalisation`, as is the folder for custom banks.
    texts.ForChina = profile.ForChina();
    texts.customBankFolder = Device().files.DataFolder();
    SetUpLocalisation(texts);
}

void AddHeadsetLink(Object& root, const platform::BuildSettings& settings, account::Profile& profile) {
    AddService<BKV_BLE>(root, "Bluetooth");
    AddService<BKV_EEG>(root, "EEG");
    auto& link = AddService<BKV_Manager>(root, "HeadsetLink");
    link.WriteEEGToFile = settings.developer.writeEEGToFile;
    AddService<ConnectionPanelRedirect>(root, "ConnectionRedirect");
    auto& connections = AddService<KelviruneConnectionManager>(root, "Connections");
    // Automatic connection is switched on here by a successful login. The lambda keeps a reference
    // to `connections`, which is also the listener the event is given, so the two belong together.
    profile.OnLoginSuccessful.Add(connections, [&connections] { connections.AutoConnectEnabled = true; });

    // So that a permission granted at the first launch takes effect without another.
    AddService<ForceAskPermission>(root, "Permissions")
        .actionAfterAskAllPermission.Add(link, &BKV_Manager::Init);
}

void AddAudio(Object& root) {
    AddService<audio::EFXManager>(root, "Effects").loader = TextAsset::Load("audio/Effects.csv");

    // Music, ambience and beats each overlap their own next part, and may outlast their session.
    auto& music = AddService<audio::BGMManager>(root, "Music");
    music.loader = TextAsset::Load("audio/MusicList.csv");
    // Three kinds with two overlapping parts each take 6 channels; a second session starting over
    // the first doubles that to 12.
    music.BGMAudioChannels = 12;

    auto& sounds = AddService<audio::SFXManager>(root, "Sounds");
    sounds.loader = TextAsset::Load("audio/SoundList.csv");
    sounds.SFXAudioChannels = 8;

    auto& sequences = AddService<audio::SequenceManager>(root, "Sequences");
    sequences.loader = TextAsset::Load("audio/Sequences.csv");
    sequences.sequenceChannels = 8;
}

}  // namespace

Object& BuildPersistentRoot(Object& scene, const platform::BuildSettings& settings) {
    // The children are added inside the builder callback, so the root is fully populated when
    // `AddChild` returns it.
    return scene.AddChild("PersistentSystem", [&](Object& root) {
        root.Add<PersistentSystemParent>();
        AddFoundation(root, settings);
        // The profile is handed on by reference: the texts only read it, while the headset link
        // subscribes to its login event.
        account::Profile& profile = AddAccount(root, settings);
        AddTexts(root, profile);
        AddHeadsetLink(root, settings, profile);
        AddAudio(root);
        AddService<ExerciseTracker>(root, "ExerciseTracker");
    });
}

}  // namespace scenes
