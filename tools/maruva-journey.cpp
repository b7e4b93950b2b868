/*
 * Plays one journey from a script or wanders at random from a seed, with `scenes::LaunchApp` to
 * start the app in both cases. The command line fills a `RunOptions` that both ways share, and the
 * presence of a seed decides between them. Whichever runs reports failure by throwing, so a normal
 * return means success.
 */
#include <cstdlib>
#include <optional>

#include <CLI/CLI.hpp>

#include "journey/Runner.h"
#include "journey/wander/Wander.h"
#include "scenes/App.h"

int main(int argc, char** argv) {
    journey::RunOptions options;
    // Optional, so that seed 0 is a valid walk and differs from no seed at all.
    std::optional<std::uint64_t> wanderSeed;
    float wanderMinutes = 30;
    CLI::App command("Uses the app as a script says, without a display. See docs/journeys.md.");
    auto* script = command.add_option("SCRIPT", options.script, "The journey to play");
    auto* wander =
        command.add_option("--wander", wanderSeed, "Uses the app at random, with faults, from this seed");
    // Script and seed rule each other out, so the choice below never has to rank them.
    script->excludes(wander);
    command.add_option("--minutes", wanderMinutes, "Of virtual time that the wanderer spends")
        ->capture_default_str()
        ->needs(wander);
    command.add_option("--out", options.outFolder, "Where the data folder, the shots and the log go")
        ->required();
    command.add_option("--language", options.language, "As if the user had picked it, such as DE");
    command.add_option("--size", options.size, "Of the screen, in pixels")->capture_default_str();
    command.add_option(
        "--settings", options.settingsFile,
        "A file whose keys hold over settings.toml; by default the script's NAME.toml beside it");

    try {
        command.parse(argc, argv);
        if (wanderSeed) {
            journey::wander::Wander(options, *wanderSeed, wanderMinutes, scenes::LaunchApp);
        } else if (options.script.empty()) {
            // Neither option is marked as required, since either will do. Thrown inside the `try`,
            // this ends in the handler for `CLI::Error`, just like a mistake that the parser finds
            // itself.
            throw CLI::RequiredError("SCRIPT or --wander");
        } else {
            journey::RunJourney(options, scenes::LaunchApp);
        }
        return EXIT_SUCCESS;
    } catch (const CLI::Error& error) {
        // `exit` prints the help or the message and gives the matching code, 0 for help. This
        // handler must precede the one for `std::exception`, from which `CLI::Error` derives.
        return command.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "maruva-journey: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
