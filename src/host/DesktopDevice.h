#pragma once

#include "desktop/DesktopWindow.h"
#include "desktop/SystemBrowser.h"
#include "desktop/SystemClock.h"
#include "desktop/Webcams.h"
#include "host/Device.h"

namespace host {

/// The device that people use: a real window, clock, browser and webcam. It needs a display, and a process
/// has one.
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
    void Advance(float seconds) { AdvanceStandIns(seconds); }

    desktop::DesktopWindow window;
    desktop::SystemClock clock;

private:
    desktop::SystemBrowser browser;
    desktop::Webcams webcams;
    platform::Platform assembled = Assemble(window, clock);
};

}  // namespace host
