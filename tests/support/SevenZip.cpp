#include "support/SevenZip.h"

#include "support/RunProgram.h"

namespace support {

bool SevenZip(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"7z", "-y", "-bso0", "-bse0", "-bsp0"});
    return RunProgram(std::move(arguments));
}

}  // namespace support
