#pragma once

#include <string>

namespace platform {

/// Opens an address outside the app, in the system's browser or store.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
