#pragma once

#include "platform/ProtectedStorage.h"

namespace QKeychain {
class Job;
}

namespace desktop {

/// Secrets in the desktop's keyring, apart for each data folder. What the keyring does not take goes to the
/// fallback, so a secret found there is the newer one. The keyring is left alone until a secret is needed.
class KeyringStorage final : public platform::ProtectedStorage {
public:
    KeyringStorage(std::string dataFolder, platform::ProtectedStorage& fallback)
        : dataFolder(std::move(dataFolder)), fallback(fallback) {}

    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& secret) override;
    void Delete(const std::string& name) override;

private:
    /// Waits for the job, and tells whether it succeeded.
    bool Run(QKeychain::Job& job, const std::string& name);

    const std::string dataFolder;
    platform::ProtectedStorage& fallback;
    /// It has failed once, and is not asked again.
    bool isKeyringLost = false;
};

}  // namespace desktop
