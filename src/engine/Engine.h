#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Basics.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/scene/ComponentLoop.h"
#include "engine/scene/SceneDirector.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiSystem.h"
#include "platform/Canvas.h"

namespace engine {

/// One launch of the app. A process has one at a time, which the free functions of this layer reach.
///
/// A clean end goes through `Quit`. Destroying an engine that has not quit is a kill: no component is told.
class Engine {
public:
    explicit Engine(platform::Platform& device);
    ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame. This is the only way time passes.
    void Step(float seconds);
    bool HasQuit() const { return hasQuit; }

    /// What the screen shows now.
    platform::DisplayList Draw();

    /// The messages of the exceptions that escaped a component, a task or a listener.
    const std::vector<std::string>& EscapedExceptions() const { return escapedExceptions; }

private:
    friend platform::Platform& Device();
    friend const FrameClock& Time();
    friend InputState& Input();
    friend ComponentLoop& Components();
    friend Scheduler& Tasks();
    friend UiSystem& Ui();
    friend SceneDirector& Scenes();
    friend void SetTimeScale(float scale);
    friend void Quit();
    friend void AtEngineExit(std::function<void()> cleanUp);
    friend void ReportEscaped(std::exception_ptr error);

    void ReadInput();
    void Handle(const platform::TouchEvent& touch);
    void Handle(const platform::KeyEvent& key);
    void Handle(const platform::FocusEvent& focus) { components.NotifyFocus(focus.hasFocus); }
    void Handle(const platform::PauseEvent& pause) { components.NotifyPause(pause.paused); }
    void Handle(const platform::CloseEvent&) { quitRequested = true; }
    void Handle(const auto& event) { ui.Handle(event); }
    void RunFixedSteps();
    void ShutDown();

    platform::Platform& device;
    FrameClock clock;
    bool quitRequested = false;
    bool hasQuit = false;
    std::vector<std::string> escapedExceptions;
    std::vector<std::function<void()>> cleanUps;

    InputState input;
    ComponentLoop components;
    Scheduler tasks;
    UiSystem ui;
    SceneDirector scenes;
};

}  // namespace engine
