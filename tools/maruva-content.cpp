#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "content/Bundle.h"
#include "desktop/DiskFiles.h"

namespace {

void MakeContent(const std::string& projectFolder, const std::string& buildFolder) {
    desktop::DiskFiles project(buildFolder, projectFolder);
    // The long clips go first, so that the short ones fill the cores at the end.
    std::vector<content::Recipe> recipes = content::SynthesisedClips(project);
    std::ranges::move(content::SpokenClips(project), std::back_inserter(recipes));

    const content::BundleReport report = content::BuildBundle(project, buildFolder, recipes);
    if (report.made == 0) return;
    std::printf("Made %zu of the %zu clips of %s (%.1f MB)\n", report.made, recipes.size(),
                report.path.c_str(), report.bytes / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    std::string projectFolder;
    std::string buildFolder;

    CLI::App commandLine("Makes Maruva's audio bundle, redoing only what changed.", "maruva-content");
    commandLine.add_option("--project", projectFolder, "Holds assets/ and tools/")
        ->required()
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--out", buildFolder, "Gets content/ and content-cache/")
        ->required()
        ->type_name("DIR");

    try {
        commandLine.parse(argc, argv);
        MakeContent(projectFolder, buildFolder);
        return 0;
    } catch (const CLI::CallForHelp& help) {
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "maruva-content: %s\n", error.what());
        return 1;
    }
}
