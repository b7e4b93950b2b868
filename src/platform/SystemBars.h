#pragma once

#include "platform/Color.h"

namespace platform {

/// A `Visible` bar takes its room from the window; one that is over the content lies on top of the app.
enum class BarState { Visible, VisibleOverContent, TranslucentOverContent, Hidden };

/// The phone's status bar, at the top of the screen, and its navigation bar, at the bottom.
class SystemBars {
public:
    virtual ~SystemBars() = default;

    virtual void SetStatusBar(BarState state) = 0;
    virtual void SetNavigationBar(BarState state) = 0;
    virtual void SetStatusBarColor(Color color) = 0;
};

}  // namespace platform
