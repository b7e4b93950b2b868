/*
 * Starts a program with its output tied to a pipe, reads the pipe to its end, then waits for the
 * exit status. One deadline, fixed at the start, covers both the reading and the waiting. Output
 * counts only if the program also succeeds.
 */
#include "standins/phone/packages/RunProgram.h"

#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"

namespace standins {
namespace {

using Clock = std::chrono::steady_clock;

/// In a process group of its own, so that whatever it starts can be killed with it.
std::optional<pid_t> Spawn(std::vector<std::string>& arguments, int output) {
    std::vector<char*> pointers;
    // These point into the strings themselves, so the arguments must stay unchanged until the
    // program is spawned.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // With no group named, the child leads a new group whose number is its own process id.
    // SucceedsBy relies on that when it kills the negative id.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    pid_t process = 0;
    const int error = posix_spawnp(&process, pointers[0], &streams, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&streams);
    if (error == 0) return process;
    platform::LogWarning("{} cannot be started: {}", arguments[0], std::strerror(error));
    return std::nullopt;
}

std::optional<std::string> ReadToEnd(int pipe, Clock::time_point deadline) {
    constexpr int POLL_MILLISECONDS = 20;
    std::string text;
    while (Clock::now() < deadline) {
        // A timeout or an interrupted poll goes back to the deadline check, so a silent program
        // cannot hold the loop for ever.
        if (pollfd readable{pipe, POLLIN, 0}; poll(&readable, 1, POLL_MILLISECONDS) <= 0) continue;
        char buffer[4096];
        const ssize_t count = read(pipe, buffer, sizeof buffer);
        if (count == 0) return text;
        if (count > 0) text.append(buffer, count);
    }
    return std::nullopt;
}

bool SucceedsBy(pid_t process, Clock::time_point deadline) {
    int status = -1;
    while (waitpid(process, &status, WNOHANG) == 0) {
        if (Clock::now() >= deadline) kill(-process, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Zero means a normal exit with code 0; an exit by signal gives another value, and a failed
    // waitpid leaves the initial -1.
    return status == 0;
}

}  // namespace

std::optional<std::string> RunProgram(std::vector<std::string> arguments,
                                      std::chrono::milliseconds timeLimit) {
    const Clock::time_point deadline = Clock::now() + timeLimit;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    const std::optional<pid_t> process = Spawn(arguments, ends[1]);
    // While this process kept its own writing end open, the reader would never see the end of the
    // output. After a failed spawn no writer is left, so reading ends at once.
    close(ends[1]);
    const std::optional<std::string> output = ReadToEnd(ends[0], deadline);
    close(ends[0]);
    return process && SucceedsBy(*process, deadline) ? output : std::nullopt;
}

}  // namespace standins
