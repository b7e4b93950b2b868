/*
 * Drives an engine on a headless device frame by frame, playing the part of the user's hand.
 * Gestures turn into device events, and `Send` posts each event and runs one frame so that the
 * engine meets it at once. All time passes through `Step`, which moves the device and then the
 * engine. `Boot` has to come before any of this, as the engine exists only from then until `Kill`.
 */
#include "rig/Rig.h"

#include <cmath>

#include "engine/animation/Curve.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiSystem.h"

namespace rig {
namespace {

using engine::Vec2;
using Phase = platform::TouchEvent::Phase;

platform::TouchEvent Touch(Phase phase, Vec2 point, int finger) {
    return {phase, engine::CanvasToPixels().Map(point), finger};
}

// Rounds to the nearest frame: 0.25 seconds are 11.25 frames and become 11, while 0.01 seconds
// become none.
int FramesIn(Duration duration) {
    return static_cast<int>(std::lround(duration.count() / Rig::FRAME));
}

}  // namespace

Rig::~Rig() {
    Kill();
}

void Rig::Boot() {
    Kill();
    engine.emplace(device.Platform());
}

void Rig::Close() {
    Send(platform::CloseEvent{});
}

void Rig::Kill() {
    device.CloseApp();
    engine.reset();
    // The device outlives the engine, so events left in its queue would otherwise reach the next
    // one.
    device.events.TakeAll();
}

void Rig::Step(float seconds) {
    device.Advance(seconds);
    engine->Step(seconds);
    // An engine that has quit stays in place until the next `Kill`, and `IsRunning` tells the two
    // states apart.
    if (engine->HasQuit()) device.CloseApp();
}

void Rig::RunFrames(int count) {
    // Goes through the virtual `Step`, so a derived class sees every frame of every gesture.
    for (int i = 0; i < count; ++i) Step();
}

void Rig::Run(Duration duration) {
    RunFrames(FramesIn(duration));
}

void Rig::Press(Vec2 point, int finger) {
    // A finger lands once the user could have seen what lies under it.
    for (int frame = 0; frame <= FramesIn(Duration(engine::Reach::SETTLING_SECONDS)); ++frame) {
        if (engine::Ui().WouldTakeTapAt(point)) break;
        Step();
    }
    // Sent even if nothing there came to take a tap during the wait.
    Send(Touch(Phase::Began, point, finger));
}

void Rig::Move(Vec2 point, int finger) {
    Send(Touch(Phase::Moved, point, finger));
}

void Rig::Release(Vec2 point, int finger) {
    Send(Touch(Phase::Ended, point, finger));
}

void Rig::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void Rig::HastyTap(Vec2 point, int finger) {
    // Sends the touch itself instead of calling `Press`, which would wait. Down and up still fall
    // in two successive frames.
    Send(Touch(Phase::Began, point, finger));
    Release(point, finger);
}

void Rig::QuickTap(Vec2 point) {
    // Only posted, without a frame. `Release` then posts the lift and steps, so the engine finds
    // both in one frame.
    device.events.Post(Touch(Phase::Began, point, 0));
    Release(point);
}

void Rig::Drag(Vec2 from, Vec2 to, Duration duration, Duration rest) {
    // At least one move, which also keeps the division below from being by zero. A drag of 0.2
    // seconds makes 9 moves, one a frame, and the ninth lands exactly on `to`.
    const int frames = std::max(1, FramesIn(duration));
    Press(from);
    for (int i = 1; i <= frames; ++i) Move(engine::Lerp(from, to, static_cast<float>(i) / frames));
    Run(rest);
    Release(to);
}

void Rig::TurnWheel(Vec2 point, Vec2 notches) {
    Send(platform::WheelEvent{engine::CanvasToPixels().Map(point), notches});
}

void Rig::PressKey(engine::Key key, bool shift) {
    Send(platform::KeyEvent{key, shift});
}

void Rig::Type(const std::string& text) {
    Send(platform::TextEvent{text});
}

void Rig::Send(platform::DeviceEvent event) {
    device.events.Post(std::move(event));
    Step();
}

void Rig::Paint() {
    device.window.Surface().Show(engine->Draw());
}

void Rig::SaveShot(const std::string& path) {
    // `Step` draws nothing, so without this the file would show the picture of the last `Paint`.
    Paint();
    device.window.SavePng(path);
}

Vec2 CenterOf(const engine::Object& object) {
    // Changes since the last layout would otherwise leave the rectangle out of date, and a tap at
    // its centre could miss.
    engine::Ui().UpdateLayout();
    return object.Transform().WorldRect().Center();
}

}  // namespace rig
