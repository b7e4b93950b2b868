#pragma once

#include <memory>

namespace desktop {

/// Starts Qt. Windows, fonts and pictures need one to exist first and to outlive them. A process has one
/// at a time, however often it launches the app.
class QtSession {
public:
    enum class Mode { Windowed, Offscreen };

    explicit QtSession(Mode mode);
    ~QtSession();

    /// Whether the environment names a display, without which `Windowed` cannot start.
    static bool HasDisplay();

private:
    struct Application;
    std::unique_ptr<Application> application;
};

}  // namespace desktop
