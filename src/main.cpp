/*
 * Reads the command line, loads the settings and runs frames until the engine quits. In each frame
 * the device advances before the engine steps. Exceptions derived from `std::exception` travel up
 * to `main`, which prints them to stderr and returns 1.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "desktop/Environment.h"
#include "engine/Engine.h"
#include "host/DesktopDevice.h"
#include "host/Logging.h"
#include "scenes/App.h"

namespace {

struct Options {
    // Stays empty without `--settings`, whereas `dataFolder` keeps its default without
    // `--data-dir`.
    std::optional<std::string> settingsFile;
    std::string dataFolder = desktop::DefaultDataFolder();
    /// For timing the launch: nothing is saved or closed.
    bool quitAfterFirstFrame = false;
};

void RunApp(const Options& options) {
    const host::Settings settings = host::LoadSettings(options.settingsFile);
    if (!desktop::QtSession::HasDisplay())
        throw std::runtime_error("there is no display to open a window on");

    // Declared before the device and the engine, so that it is destroyed after both.
    const host::Logging logging(options.dataFolder + "/app.log");
    host::DesktopDevice device({options.dataFolder, settings, "Maruva (headband values are simulated)"});
    // `_Exit` runs no destructors or exit handlers, so this path never reaches `CloseApp`.
    if (options.quitAfterFirstFrame) device.window.OnFirstFrameShown([] { std::_Exit(0); });
    engine::Engine engine(device.Platform());
    scenes::LaunchApp(device.settings.build);
    device.window.Run([&](float seconds) {
        device.Advance(seconds);
        engine.Step(seconds);
        return !engine.HasQuit();
    });
    // Reached only when `Run` returns; an exception from a frame skips it.
    device.CloseApp();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Guided mindfulness with an EEG headband.", "maruva");
    commandLine.add_option("--settings", options.settingsFile, "Settings that hold over settings.toml")
        ->type_name("FILE");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the app keeps its data")
        ->type_name("DIR");
    commandLine.add_flag("--quit-after-first-frame", options.quitAfterFirstFrame,
                         "Quits at once when the first frame is on the screen, to time the launch");

    try {
        commandLine.parse(argc, argv);
        RunApp(options);
        return 0;
    } catch (const CLI::CallForHelp& help) {
        // Must come before the general handler, which would otherwise catch this too and report
        // `--help` as a failure.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "maruva: %s\n", error.what());
        return 1;
    }
}
