#pragma once

#include <cstdint>

#include "desktop/OffscreenWindow.h"
#include "desktop/http/CurlHttp.h"
#include "desktop/secrets/SealedStorage.h"
#include "desktop/sound/LoopbackSound.h"
#include "host/Device.h"
#include "standins/network/Network.h"
#include "standins/phone/VirtualClock.h"

namespace host {

/// The device of tests and journeys: real fonts, pictures and files, but no display, and a virtual clock.
class HeadlessDevice : public Device {
public:
    struct Options {
        std::string dataFolder;
        /// In pixels.
        platform::Vec2 size{1080, 1920};
        Settings settings;
        std::uint32_t seed = 1;
    };

    explicit HeadlessDevice(const Options& options);

    /// Where the key of `secrets` is: beside the data folder, and never in the user's keyring or home.
    static std::string KeyFileOf(const std::string& dataFolder) { return dataFolder + ".key"; }

    platform::Platform& Platform() { return assembled; }
    /// To be called before each step of the engine.
    void Advance(float seconds);

    desktop::OffscreenWindow window;
    desktop::LoopbackSound sound;
    standins::VirtualClock clock;
    standins::Network network;
    desktop::SealedStorage secrets;

private:
    platform::HttpResponse Carry(const platform::HttpRequest& request);

    desktop::CurlHttp http;
    platform::Platform assembled = Assemble(window, sound, clock, network, secrets);
};

}  // namespace host
