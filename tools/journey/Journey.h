#pragma once

#include <functional>
#include <string>

#include "journey/Failure.h"
#include "journey/SoundRecorder.h"
#include "journey/screen/Hurry.h"
#include "journey/screen/Proofreader.h"
#include "rig/Rig.h"

namespace journey {

/// Opens the app's first scene on an engine that has just booted.
using Launcher = std::function<void(const platform::BuildSettings&)>;

/// The app on its phone for the length of one script: what verbs work with. Any step throws `AppFault` when
/// an exception has escaped the app's code.
class Journey : public rig::Rig {
public:
    /// How long a person waits for a screen to catch up, in seconds.
    static constexpr float PATIENCE = 2;

    using Check = std::function<Complaint()>;

    struct Output {
        std::string logFile;
        std::string shotsFolder;
        std::string soundFile;
    };

    Journey(const host::HeadlessDevice::Options& options, Output output, Launcher launcher);

    /// What the next launch gets.
    platform::BuildSettings build = device.settings.build;
    /// Empty while the sound is not being recorded.
    std::optional<SoundRecorder> recorder;
    /// Empty while taps wait for their targets to come to rest.
    std::optional<Hurry> hurry;
    /// What the user picks on every phone, such as DE; empty for the phone's own.
    std::optional<std::string> language;
    /// The next launch is the first on a new phone, as a journey's is, and starts with `language` picked.
    bool onNewPhone = false;

    /// An app that still runs is killed first.
    void Launch();
    void RequireRunning() const;

    void Step(float seconds = FRAME) override;
    /// Lets frames pass until the check has no complaint, or the time is up. Returns the last complaint.
    Complaint Await(const Check& check, float seconds = PATIENCE);
    /// The same, but a last complaint fails the journey.
    void Expect(const Check& check, float seconds = PATIENCE);
    /// For a check that needs the app to be running.
    void ExpectOnScreen(const Check& check, float seconds = PATIENCE);

    /// Throws `AppFault` when the screen shows a faulty text.
    void Proofread();
    void Shoot(const std::string& name);
    /// In place of an earlier recording.
    void StartRecording() { recorder.emplace(device.sound, output.soundFile); }
    std::string LogSinceLaunch() const;

private:
    const Output output;
    const Launcher launcher;
    const Proofreader proofreader;
    bool wasLaunched = false;
    std::size_t logSizeAtLaunch = 0;
};

}  // namespace journey
