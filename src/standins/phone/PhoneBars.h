#pragma once

#include "platform/SystemBars.h"

namespace standins {

/// Keeps what the app has asked of the system bars. A desktop window has none to draw.
class PhoneBars : public platform::SystemBars {
public:
    using BarState = platform::BarState;

    void SetStatusBar(BarState state) override { statusBar = state; }
    void SetNavigationBar(BarState state) override { navigationBar = state; }
    void SetStatusBarColor(platform::Color color) override { statusBarColor = color; }

    BarState statusBar = BarState::Visible;
    BarState navigationBar = BarState::Visible;
    platform::Color statusBarColor = platform::BLACK;
};

}  // namespace standins
