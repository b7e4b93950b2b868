#pragma once

#include <string>
#include <vector>

namespace support {

/// Runs the program that the first argument names, and tells whether it succeeded. Throws when there is none.
bool RunProgram(std::vector<std::string> arguments);

}  // namespace support
