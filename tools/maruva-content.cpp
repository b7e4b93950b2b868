/*
 * Builds the audio bundle and then the videos of a project into a build folder. `main` reads the
 * two folders from the command line and opens one `DiskFiles` over both, which the audio and the
 * video step share. Each step prints a line only if it made something, so a run with nothing to
 * redo is silent. An exception from either step ends the run with exit code 1.
 */
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "content/Bundle.h"
#include "content/video/Videos.h"
#include "desktop/DiskFiles.h"

namespace {

void MakeAudio(platform::Files& project, const std::string& buildFolder) {
    // The long clips go first, so that the short ones fill the cores at the end.
    std::vector<content::Recipe> recipes = content::SynthesisedClips(project);
    // Appended behind the synthesised clips, since the order of `recipes` is the order in which
    // `BuildBundle` gets them.
    std::ranges::move(content::SpokenClips(project), std::back_inserter(recipes));

    const content::BundleReport report = content::BuildBundle(project, buildFolder, recipes);
    if (report.made == 0) return;
    // Megabytes are decimal here: 2,500,000 bytes print as 2.5 MB.
    std::printf("Made %zu of the %zu clips of %s (%.1f MB)\n", report.made, recipes.size(),
                report.path.c_str(), report.bytes / 1e6);
}

void MakeVideos(platform::Files& project, const std::string& buildFolder) {
    const std::size_t made = content::video::BuildVideos(project, buildFolder);
    if (made > 0) std::printf("Made %zu of the videos\n", made);
}

}  // namespace

int main(int argc, char** argv) {
    std::string projectFolder;
    std::string buildFolder;

    CLI::App commandLine("Makes Maruva's audio bundle and videos, redoing only what changed.",
                         "maruva-content");
    commandLine.add_option("--project", projectFolder, "Holds assets/ and tools/")
        ->required()
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--out", buildFolder, "Gets content/ and content-cache/")
        ->required()
        ->type_name("DIR");

    try {
        commandLine.parse(argc, argv);
        desktop::DiskFiles project(buildFolder, projectFolder);
        MakeAudio(project, buildFolder);
        MakeVideos(project, buildFolder);
        return 0;
    } catch (const CLI::CallForHelp& help) {
        // A request for help arrives as an exception too. It is caught ahead of `std::exception`,
        // its base, which would otherwise report it as an error.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "maruva-content: %s\n", error.what());
        return 1;
    }
}
