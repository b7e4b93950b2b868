#pragma once

#include <optional>
#include <string>

namespace platform {

/// Small secrets by name, kept where a copy of the data folder does not give them away. For the main thread.
class ProtectedStorage {
public:
    virtual ~ProtectedStorage() = default;

    /// Nothing when there is no such secret, or it can no longer be read.
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    /// Throws `FileError` when the secret cannot be kept.
    virtual void Write(const std::string& name, const std::string& secret) = 0;
    /// A missing secret is no error. Throws `FileError`.
    virtual void Delete(const std::string& name) = 0;
};

}  // namespace platform
