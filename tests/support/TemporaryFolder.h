#pragma once

#include <string>

namespace support {

/// An empty folder that goes, with its contents, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Folder() const { return folder; }

private:
    std::string folder;
};

}  // namespace support
