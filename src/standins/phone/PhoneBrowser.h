#pragma once

#include <string>
#include <vector>

#include "platform/Browser.h"

namespace standins {

/// Notes the addresses that the app opens, and passes them on when there is a real browser.
class PhoneBrowser : public platform::Browser {
public:
    void Open(const std::string& url) override {
        opened.push_back(url);
        if (realBrowser) realBrowser->Open(url);
    }

    platform::Browser* realBrowser = nullptr;
    std::vector<std::string> opened;
};

}  // namespace standins
