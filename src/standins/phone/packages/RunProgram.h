#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace standins {

/// Runs the program that the first argument names, with no shell in between, and gives its standard output.
/// Gives nothing when the program is missing, fails, or has to be killed at the time limit.
std::optional<std::string> RunProgram(std::vector<std::string> arguments,
                                      std::chrono::milliseconds timeLimit = std::chrono::minutes(1));

}  // namespace standins
