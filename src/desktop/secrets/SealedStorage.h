#pragma once

#include "platform/Files.h"
#include "platform/ProtectedStorage.h"

namespace desktop {

/// Secrets as encrypted files in the data folder. Their key is made with the first one, in a file that must
/// lie outside that folder.
class SealedStorage final : public platform::ProtectedStorage {
public:
    SealedStorage(platform::Files& files, std::string keyFile) : files(files), keyFile(std::move(keyFile)) {}

    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& secret) override;
    void Delete(const std::string& name) override;

private:
    std::string Folder() const;
    std::string FileOf(const std::string& name) const;
    std::optional<std::string> ReadKey() const;
    std::string CreateKey();

    platform::Files& files;
    const std::string keyFile;
};

}  // namespace desktop
