#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "desktop/DiskFiles.h"
#include "desktop/Environment.h"
#include "host/Settings.h"
#include "standins/server/Server.h"

namespace {

void ServeUntilSignal(int port, const std::string& folder, const host::Settings& settings) {
    // Blocked before any thread starts, so that only `sigwait` gets them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&signals, signal);
    // New threads inherit this mask. A thread started earlier could still take the signal, whose
    // default action ends the process without running destructors.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    desktop::DiskFiles files(folder, desktop::ExecutableFolder());
    files.CreateFolder(folder);
    // Declared after `files`, which it is given, and so destroyed before it.
    standins::Server server(files, {.folder = folder, .apiKey = settings.build.apiKey});
    server.Start(port);
    // Printed after `Start`, because with port 0 the real port is not settled before then.
    std::printf("Listening on %s\n", server.Url().c_str());
    // Standard output is buffered in full when it goes to a pipe, so without the flush a program
    // that reads this line would wait for it in vain.
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string folder;
    std::optional<std::string> settingsFile;

    CLI::App commandLine("Maruva's stand-in server, on loopback.", "maruva-server");
    commandLine.add_option("--port", port, "0 takes a free one")->required()->check(CLI::Range(0, 65535));
    commandLine.add_option("--data-dir", folder, "Gets the database and the outbox")
        ->required()
        ->type_name("DIR");
    commandLine.add_option("--settings", settingsFile, "For another api_key")->type_name("FILE");

    try {
        commandLine.parse(argc, argv);
        ServeUntilSignal(port, folder, host::LoadSettings(settingsFile));
        return 0;
    } catch (const CLI::CallForHelp& help) {
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "maruva-server: %s\n", error.what());
        return 1;
    }
}
