/*
 * Makes a uniquely named folder for a test and removes it afterwards.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace support {

TemporaryFolder::TemporaryFolder() : folder(std::filesystem::temp_directory_path() / "maruva-test-XXXXXX") {
    // mkdtemp writes the unique name over the X's, inside the string itself.
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot create " + folder);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace support
