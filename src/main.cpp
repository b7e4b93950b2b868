#include <cstdio>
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

void RunApp(const std::optional<std::string>& settingsFile, const std::string& dataFolder) {
    const host::Settings settings = host::LoadSettings(settingsFile);
    if (!desktop::QtSession::HasDisplay())
        throw std::runtime_error("there is no display to open a window on");

    const host::Logging logging(dataFolder + "/app.log");
    host::DesktopDevice device({dataFolder, settings, "Maruva (headband values are simulated)"});
    engine::Engine engine(device.Platform());
    scenes::LaunchApp(device.settings.build);
    device.window.Run([&](float seconds) {
        device.Advance(seconds);
        engine.Step(seconds);
        return !engine.HasQuit();
    });
    device.CloseApp();
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> settingsFile;
    std::string dataFolder = desktop::DefaultDataFolder();

    CLI::App commandLine("Guided mindfulness with an EEG headband.", "maruva");
    commandLine.add_option("--settings", settingsFile, "Settings that hold over settings.toml")
        ->type_name("FILE");
    commandLine.add_option("--data-dir", dataFolder, "Where the app keeps its data")->type_name("DIR");

    try {
        commandLine.parse(argc, argv);
        RunApp(settingsFile, dataFolder);
        return 0;
    } catch (const CLI::CallForHelp& help) {
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "maruva: %s\n", error.what());
        return 1;
    }
}
