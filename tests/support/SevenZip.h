#pragma once

#include <string>
#include <vector>

namespace support {

/// Runs 7-Zip, the outside judge of our archives, quietly and with no shell. True when it succeeds.
bool SevenZip(std::vector<std::string> arguments);

}  // namespace support
