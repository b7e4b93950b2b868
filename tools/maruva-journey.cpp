#include <cstdlib>

#include <CLI/CLI.hpp>

#include "journey/Runner.h"
#include "scenes/App.h"

int main(int argc, char** argv) {
    journey::RunOptions options;
    CLI::App command("Uses the app as a script says, without a display. See docs/journeys.md.");
    command.add_option("SCRIPT", options.script, "The journey to play")->required();
    command.add_option("--out", options.outFolder, "Where the data folder, the shots and the log go")
        ->required();
    command.add_option("--language", options.language, "As if the user had picked it, such as DE");
    command.add_option("--size", options.size, "Of the screen, in pixels")->capture_default_str();
    command.add_option("--settings", options.settingsFile, "A file whose keys hold over settings.toml");

    try {
        command.parse(argc, argv);
        journey::RunJourney(options, scenes::LaunchApp);
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp& help) {
        return command.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "maruva-journey: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
