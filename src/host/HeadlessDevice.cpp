#include "host/HeadlessDevice.h"

namespace host {
namespace {

/// Never ended: a process starts Qt once, and by the time statics are destroyed Qt's own are gone.
std::shared_ptr<desktop::QtSession> OffscreenSession() {
    static const auto* session =
        new std::shared_ptr(std::make_shared<desktop::QtSession>(desktop::QtSession::Mode::Offscreen));
    return *session;
}

}  // namespace

HeadlessDevice::HeadlessDevice(const Options& options)
    : Device(OffscreenSession(), options.dataFolder, options.settings, {.randomSeed = options.seed}),
      window(options.size) {}

void HeadlessDevice::Advance(float seconds) {
    AdvanceStandIns(seconds);
    clock.Advance(seconds);
}

}  // namespace host
