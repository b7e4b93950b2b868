/*
 * Drives the app frame by frame for a script and turns trouble into exceptions. Launch boots the
 * engine and opens the first scene. From then on time passes through Step, which looks for escaped
 * exceptions after it has run. Await repeats a check between steps and proofreads the screen now
 * and then, while Expect and ExpectOnScreen turn its last complaint into a Failure.
 */
#include "journey/Journey.h"

#include <cmath>

#include "journey/Languages.h"

namespace journey {

constexpr int FRAMES_PER_PROOFREADING = 20;
/// Looking costs far more than a frame does, so a long wait looks less often.
constexpr int ATTENTIVE_FRAMES = 90;
constexpr int FRAMES_PER_GLANCE = 10;

Journey::Journey(const host::HeadlessDevice::Options& options, Output output, Launcher launcher)
    : Rig(options),
      output(std::move(output)),
      launcher(std::move(launcher)),
      proofreader(KeysUnlikeTheirText(device.files)) {}

void Journey::Launch() {
    Boot();
    // Saving needs a booted engine that has no scene yet, so this stands between Boot and
    // launcher.
    if (onNewPhone && language) SaveLanguage(*language);
    onNewPhone = false;
    wasLaunched = true;
    logSizeAtLaunch = device.files.Read(output.logFile).size();
    device.phone.permissions.dialogs.clear();
    if (hurry) hurry->Forget();
    launcher(build);
    Step();
}

void Journey::RequireRunning() const {
    if (!IsRunning()) throw Failure("the app {}", wasLaunched ? "has quit" : "has not been launched");
}

void Journey::Step(float seconds) {
    // Once launched, an app that has quit may still be stepped.
    if (!wasLaunched) RequireRunning();
    Rig::Step(seconds);
    const std::vector<std::string>& escaped = Engine().EscapedExceptions();
    if (!escaped.empty()) throw AppFault("an exception escaped: {}", escaped.front());
    if (hurry && IsRunning()) hurry->Watch(engine::Time().realTime);
}

Complaint Journey::Await(const Check& check, float seconds) {
    const long frames = std::lround(seconds / FRAME);
    for (long frame = 1;; ++frame) {
        const bool isOver = frame > frames;
        // With 120 frames to wait, it checks at 1 to 90, 100, 110, 120 and a last time at 121,
        // when no step follows. A wait of 0 checks once and does not step.
        if (isOver || frame <= ATTENTIVE_FRAMES || frame % FRAMES_PER_GLANCE == 0) {
            const Complaint complaint = check();
            if (!complaint || isOver) return complaint;
        }
        Step();
        if (frame % FRAMES_PER_PROOFREADING == 0) Proofread();
    }
}

void Journey::Expect(const Check& check, float seconds) {
    if (const Complaint complaint = Await(check, seconds)) throw Failure("{}", *complaint);
}

void Journey::ExpectOnScreen(const Check& check, float seconds) {
    const auto whileRunning = [&] {
        RequireRunning();
        return check();
    };
    Expect(whileRunning, seconds);
}

void Journey::Proofread() {
    if (!IsRunning() || !proofreader.ReadScreen()) return;
    // What has only just been built gets its start before it is drawn for the first time.
    Step();
    // A complaint counts when it outlasts that extra step, which Await does not include in its
    // frames.
    if (const Complaint complaint = proofreader.ReadScreen()) throw AppFault("{}", *complaint);
}

void Journey::Shoot(const std::string& name) {
    RequireRunning();
    if (name.find('/') != name.npos) throw Failure("the name of a shot has no slash");
    SaveShot(fmt::format("{}/{}.png", output.shotsFolder, name));
}

std::string Journey::LogSinceLaunch() const {
    return device.files.Read(output.logFile).substr(logSizeAtLaunch);
}

}  // namespace journey
