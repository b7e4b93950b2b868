#include "host/DesktopDevice.h"

#include <random>

#include "desktop/Environment.h"

namespace host {
namespace {

platform::DeviceFacts DesktopFacts() {
    return {
        .systemLanguage = desktop::SystemLanguage(), .isMobile = false, .randomSeed = std::random_device()()};
}

}  // namespace

DesktopDevice::DesktopDevice(const Options& options)
    : Device(std::make_shared<desktop::QtSession>(desktop::QtSession::Mode::Windowed), options.dataFolder,
             options.settings, DesktopFacts()),
      window(events, options.title) {
    phone.browser.realBrowser = &browser;
    phone.cameras.realCameras = &webcams;
    headband.runsFree = true;
}

}  // namespace host
