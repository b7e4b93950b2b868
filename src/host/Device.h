#pragma once

#include <memory>
#include <string>

#include "desktop/DiskFiles.h"
#include "desktop/FilePreferences.h"
#include "desktop/QtPictures.h"
#include "desktop/QtSession.h"
#include "desktop/QtTypesetter.h"
#include "desktop/video/VideoFiles.h"
#include "host/Settings.h"
#include "platform/DeviceFacts.h"
#include "platform/EventQueue.h"
#include "platform/Platform.h"
#include "standins/headband/Headband.h"
#include "standins/phone/FlakyStorage.h"
#include "standins/phone/Phone.h"
#include "standins/server/Server.h"

namespace host {

/// What a device with a window and one without have in common. A device outlives the app, which can be
/// launched on it again and again.
class Device {
    /// First, because fonts, pictures and windows need it.
    std::shared_ptr<desktop::QtSession> session;

public:
    desktop::DiskFiles files;
    /// The same files, as the app gets them.
    standins::FlakyStorage storage{files};
    standins::Server server;
    /// With the addresses of `server` in place of empty ones.
    const Settings settings;
    platform::DeviceFacts facts;
    platform::EventQueue events;
    desktop::FilePreferences preferences{files};
    desktop::QtTypesetter typesetter;
    desktop::QtPictures pictures;
    desktop::VideoFiles videos;
    standins::Phone phone;
    standins::Headband headband;

    /// To be called before the app is destroyed: the stand-ins finish their calls into it, and let go of it.
    void CloseApp();

    /// An absolute path stays as it is.
    std::string InAppFolder(const std::string& path) const;

    /// Puts a PNG or JPEG file before the phone's camera. A relative path starts at the app's folder. Throws
    /// `platform::FileError`.
    void ShowToCamera(const std::string& pictureFile);

protected:
    enum class Use { Everyday, Testing };

    /// A system language in the settings holds over that of `facts`.
    Device(std::shared_ptr<desktop::QtSession> session, const std::string& dataFolder,
           const Settings& settings, platform::DeviceFacts facts, Use use);
    ~Device() = default;

    void AdvanceStandIns(float seconds);
    platform::Platform Assemble(platform::Window& window, platform::Sound& sound, platform::Clock& clock,
                                platform::Http& http, platform::ProtectedStorage& secrets);
};

}  // namespace host
