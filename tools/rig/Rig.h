#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "host/HeadlessDevice.h"

namespace rig {

using Duration = std::chrono::duration<double>;

/// An engine on a headless device, with a hand to work it. Tests and journeys stand on this. Points are in
/// canvas units, and each gesture lets the frames pass that it takes.
class Rig {
public:
    static constexpr float FRAME = 1.0f / 45;

    explicit Rig(const host::HeadlessDevice::Options& options) : device(options) {}
    virtual ~Rig();

    host::HeadlessDevice device;

    /// Starts a new engine, with no scene yet. One that still runs is killed.
    void Boot();
    /// Closes the app as its user would.
    void Close();
    bool IsRunning() const { return engine && !engine->HasQuit(); }
    engine::Engine& Engine() { return *engine; }

    virtual void Step(float seconds = FRAME);
    void RunFrames(int count);
    void Run(Duration duration);

    /// Waits first, up to `Reach::SETTLING_SECONDS`, until what lies there would take a tap.
    void Press(engine::Vec2 point, int finger = 0);
    void Move(engine::Vec2 point, int finger = 0);
    void Release(engine::Vec2 point, int finger = 0);
    void Tap(engine::Vec2 point);
    /// As `Tap`, but at once, on whatever lies there.
    void HastyTap(engine::Vec2 point, int finger = 0);
    /// Presses and lifts in the same frame, as a quick finger may between two frames, and does not wait.
    void QuickTap(engine::Vec2 point);
    /// A finger that rests before it lifts flings nothing.
    void Drag(engine::Vec2 from, engine::Vec2 to, Duration duration, Duration rest = {});
    void TurnWheel(engine::Vec2 point, engine::Vec2 notches);
    void PressKey(engine::Key key, bool shift = false);
    void Type(const std::string& text);

    /// Brings the window's picture up to date.
    void Paint();
    void SaveShot(const std::string& path);

private:
    void Send(platform::DeviceEvent event);
    void Kill();

    std::optional<engine::Engine> engine;
};

/// The middle of an object, as laid out now.
engine::Vec2 CenterOf(const engine::Object& object);

}  // namespace rig
