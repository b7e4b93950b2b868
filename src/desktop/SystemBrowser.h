#pragma once

#include "platform/Browser.h"

namespace desktop {

/// Hands addresses to the desktop's default program for them.
class SystemBrowser final : public platform::Browser {
public:
    void Open(const std::string& url) override;
};

}  // namespace desktop
