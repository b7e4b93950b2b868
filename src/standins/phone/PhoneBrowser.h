#pragma once

#include <string>
#include <vector>

#include "platform/Browser.h"
#include "standins/phone/OtherApp.h"

namespace standins {

/// Notes the addresses that the app opens, and passes them on when there is a real browser.
class PhoneBrowser : public platform::Browser {
public:
    explicit PhoneBrowser(OtherApp& screen) : screen(screen) {}

    void Open(const std::string& url) override {
        opened.push_back(url);
        if (takesFocus) screen.Visit();
        if (realBrowser) realBrowser->Open(url);
    }

    platform::Browser* realBrowser = nullptr;
    /// False for a phone that has nothing to open an address with.
    bool takesFocus = true;
    std::vector<std::string> opened;

private:
    OtherApp& screen;
};

}  // namespace standins
