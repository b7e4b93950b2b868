#pragma once

#include "desktop/DesktopWindow.h"
#include "desktop/SystemBrowser.h"
#include "desktop/SystemClock.h"
#include "desktop/Webcams.h"
#include "desktop/http/CurlHttp.h"
#include "desktop/secrets/KeyringStorage.h"
#include "desktop/secrets/SealedStorage.h"
#include "desktop/sound/CardSound.h"
#include "host/Device.h"

namespace host {

/// The device that people use: a real window, clock, browser, webcam and keyring. It needs a display, and a
/// process has one.
class DesktopDevice : public Device {
public:
    struct Options {
        std::string dataFolder;
        Settings settings;
        std::string title;
    };

    explicit DesktopDevice(const Options& options);

    platform::Platform& Platform() { return assembled; }
    /// To be called before each step of the engine.
    void Advance(float seconds);

    desktop::DesktopWindow window;
    desktop::SystemClock clock;

private:
    desktop::SystemBrowser browser;
    desktop::Webcams webcams;
    desktop::CardSound sound;
    desktop::CurlHttp http;
    desktop::SealedStorage sealedSecrets;
    desktop::KeyringStorage secrets{files.DataFolder(), sealedSecrets};
    platform::Platform assembled = Assemble(window, sound, clock, http, secrets);
};

}  // namespace host
