/*
 * Runs 7z with its output silenced and its questions answered yes, so it never waits for input.
 */
#include "support/SevenZip.h"

#include "standins/phone/packages/RunProgram.h"

namespace support {

bool SevenZip(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"7z", "-y", "-bso0", "-bse0", "-bsp0"});
    return standins::RunProgram(std::move(arguments)).has_value();
}

}  // namespace support
