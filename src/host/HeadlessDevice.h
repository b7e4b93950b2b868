#pragma once

#include <cstdint>

#include "desktop/OffscreenWindow.h"
#include "host/Device.h"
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

    platform::Platform& Platform() { return assembled; }
    /// To be called before each step of the engine.
    void Advance(float seconds);

    desktop::OffscreenWindow window;
    standins::VirtualClock clock;

private:
    platform::Platform assembled = Assemble(window, clock);
};

}  // namespace host
