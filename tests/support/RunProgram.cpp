/*
 * Starts a program found through PATH, with this process's environment, and waits for it to end.
 */
#include "support/RunProgram.h"

#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

bool RunProgram(std::vector<std::string> arguments) {
    // These point into the strings of arguments, and a null must end the list.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t process = 0;
    if (posix_spawnp(&process, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0)
        throw std::runtime_error(arguments[0] + " cannot be started");
    int status = 0;
    // Zero means a normal exit with code 0; a signal also counts as failure.
    return waitpid(process, &status, 0) == process && status == 0;
}

}  // namespace support
