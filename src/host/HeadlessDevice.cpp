#include "host/HeadlessDevice.h"

namespace host {
namespace {

/// Never ended: a process starts Qt once, and by the time statics are destroyed Qt's own are gone.
std::shared_ptr<desktop::QtSession> OffscreenSession() {
    // Made at the first call; later devices get a copy of the same pointer.
    static const auto* session =
        new std::shared_ptr(std::make_shared<desktop::QtSession>(desktop::QtSession::Mode::Offscreen));
    return *session;
}

}  // namespace

HeadlessDevice::HeadlessDevice(const Options& options)
    : Device(OffscreenSession(), options.dataFolder, options.settings, {.randomSeed = options.seed},
             Use::Testing),
      window(options.size),
      network([this](const platform::HttpRequest& request) { return Carry(request); }),
      secrets(files, KeyFileOf(files.DataFolder())) {
    server.SetTime(clock.UtcNow());
}

void HeadlessDevice::Advance(float seconds) {
    AdvanceStandIns(seconds);
    sound.Advance(seconds);
    network.Advance(seconds);
    // The clock moves before the server hears the time, so both agree when the step ends.
    clock.Advance(seconds);
    server.SetTime(clock.UtcNow());
}

platform::HttpResponse HeadlessDevice::Carry(const platform::HttpRequest& request) {
    // Finish comes before the response is read, so the network gets its answer as a plain return
    // value.
    const auto exchange = http.Send(request);
    http.Finish();
    return exchange->Response();
}

}  // namespace host
