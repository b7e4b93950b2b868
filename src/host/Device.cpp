#include "host/Device.h"

#include "desktop/Environment.h"
#include "host/EmbeddedServer.h"

namespace host {

// Members are built in the order of the class: the server comes before the settings, because
// filling an empty address may start it, and the phone before the headband that takes it. In this
// list `settings` is the parameter, so its API key can be read before the member exists.
Device::Device(std::shared_ptr<desktop::QtSession> session, const std::string& dataFolder,
               const Settings& settings, platform::DeviceFacts facts, Use use)
    : session(std::move(session)),
      files(dataFolder, desktop::ExecutableFolder()),
      server(files, {.folder = ServerFolderFor(dataFolder),
                     .apiKey = settings.build.apiKey,
                     .isThrowaway = use == Use::Testing}),
      settings(WithEmbeddedServer(settings, server)),
      facts(std::move(facts)),
      pictures(files.AppFolder() + "/assets"),
      videos(files.AppFolder() + "/content/videos"),
      phone(settings.phone, events),
      headband(settings.headband, phone) {
    // The plain name `facts` would be the parameter, which has been moved from by now.
    if (!settings.systemLanguage.empty()) this->facts.systemLanguage = settings.systemLanguage;
    if (!settings.versionName.empty()) this->facts.versionName = settings.versionName;
    phone.packages.runningApp.name = this->facts.packageName;
    try {
        if (!settings.cameraPicture.empty()) ShowToCamera(settings.cameraPicture);
    } catch (const platform::FileError& error) {
        throw SettingsError(std::string("\"phone.camera_picture\": ") + error.what());
    }
}

std::string Device::InAppFolder(const std::string& path) const {
    return path.starts_with('/') ? path : files.AppFolder() + '/' + path;
}

void Device::ShowToCamera(const std::string& pictureFile) {
    phone.cameras.picture = desktop::ReadPixels(InAppFolder(pictureFile));
}

void Device::CloseApp() {
    phone.CloseApp();
    headband.CloseApp();
}

void Device::AdvanceStandIns(float seconds) {
    phone.Advance(seconds);
    headband.Advance(seconds);
}

// Subclasses call this to initialize their last member, when the parts they pass in exist. The app
// gets `storage` as its files, not the `files` beneath it.
platform::Platform Device::Assemble(platform::Window& window, platform::Sound& sound, platform::Clock& clock,
                                    platform::Http& http, platform::ProtectedStorage& secrets) {
    return {.facts = facts,
            .events = events,
            .window = window,
            .screen = phone.screen,
            .systemBars = phone.systemBars,
            .typesetter = typesetter,
            .pictures = pictures,
            .videos = videos,
            .sound = sound,
            .files = storage,
            .preferences = preferences,
            .secrets = secrets,
            .http = http,
            .clock = clock,
            .permissions = phone.permissions,
            .cameras = phone.cameras,
            .browser = phone.browser,
            .packages = phone.packages,
            .java = phone.java};
}

}  // namespace host
