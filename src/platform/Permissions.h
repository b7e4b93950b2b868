#pragma once

#include <string>

namespace platform {

/// Run-time permissions, by their Android names.
class Permissions {
public:
    virtual ~Permissions() = default;

    virtual bool IsGranted(const std::string& permission) const = 0;
    /// Shows the system's dialog. The answer is not delivered: the app loses and regains focus, and
    /// `IsGranted` tells afterwards.
    virtual void Request(const std::string& permission) = 0;
    /// Whether the system's dialog is open: it covers the app and takes every touch meanwhile.
    virtual bool IsAsking() const = 0;
};

}  // namespace platform
