#include "host/DesktopDevice.h"

#include <random>

#include "desktop/Environment.h"

namespace host {
namespace {

// The seed is drawn anew for each device, whereas the headless one takes it from its options.
platform::DeviceFacts DesktopFacts() {
    return {.systemLanguage = desktop::SystemLanguage(),
            .isMobile = false,
            .randomSeed = std::random_device()(),
            .uniqueIdentifier = desktop::MachineIdentifier(),
            .model = desktop::SystemName(),
            .name = desktop::MachineName(),
            .type = "Desktop"};
}

}  // namespace

DesktopDevice::DesktopDevice(const Options& options)
    : Device(std::make_shared<desktop::QtSession>(desktop::QtSession::Mode::Windowed), options.dataFolder,
             options.settings, DesktopFacts(), Use::Everyday),
      window(events, options.title),
      sealedSecrets(files, desktop::StorageKeyFile()) {
    phone.browser.realBrowser = &browser;
    phone.cameras.realCameras = &webcams;
    phone.packages.runsFree = true;
    headband.runsFree = true;
}

// The clock needs no push here, unlike the virtual one of the headless device.
void DesktopDevice::Advance(float seconds) {
    AdvanceStandIns(seconds);
    sound.Advance(seconds);
    http.Poll();
}

}  // namespace host
