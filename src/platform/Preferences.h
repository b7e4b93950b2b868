#pragma once

#include <string>

namespace platform {

/// Small whole numbers by name, kept from launch to launch.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    /// 0 for a missing key.
    virtual int GetInt(const std::string& key) const = 0;
    /// Stored at once. A value that cannot be stored is logged, and holds until the process ends.
    virtual void SetInt(const std::string& key, int value) = 0;
};

}  // namespace platform
