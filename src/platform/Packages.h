#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Who an Android package says that it is, and who vouches for that.
struct PackageFacts {
    std::string name;
    /// The SHA-256 digest of each signer's certificate, in lower-case hexadecimal.
    std::vector<std::string> certificates;

    bool operator==(const PackageFacts&) const = default;
};

struct PackageInspection {
    std::atomic<bool> isDone = false;
    /// To be read once it is done. Empty unless the file is a package whose signatures hold.
    std::optional<PackageFacts> facts;
};

/// What the system knows about Android packages.
class Packages {
public:
    virtual ~Packages() = default;

    virtual PackageFacts RunningApp() const = 0;
    /// Reads and verifies the file in the background.
    virtual std::shared_ptr<const PackageInspection> Inspect(const std::string& path) = 0;
};

}  // namespace platform
