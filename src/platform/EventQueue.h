#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

/// A finger, or the mouse with its button held. Positions are pixels from the top left corner.
struct TouchEvent {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Vec2 position;
    int finger = 0;
};

struct WheelEvent {
    Vec2 position;
    /// In notches; positive y is the wheel turned away from the user.
    Vec2 notches;
};

/// Z is reported as well as the text that it types.
enum class Key {
    Back,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
    /// Letters that developers' shortcuts use, sent beside the text that they type.
    U,
    Y,
    Z
};

struct KeyEvent {
    Key key = Key::Back;
    bool shift = false;
};

/// Typed or committed text. It replaces the running composition.
struct TextEvent {
    std::string text;
};

/// What an input method shows before it commits; empty when the composition is given up.
struct CompositionEvent {
    std::string text;
};

struct FocusEvent {
    bool hasFocus = true;
};

/// The app went to the background, or came back.
struct PauseEvent {
    bool paused = false;
};

/// The user closed the app from outside.
struct CloseEvent {};

using DeviceEvent = std::variant<TouchEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent, FocusEvent,
                                 PauseEvent, CloseEvent>;

/// What the device has to tell the app. The engine empties it at the start of each frame. Main thread only.
class EventQueue {
public:
    void Post(DeviceEvent event) { events.push_back(std::move(event)); }
    std::vector<DeviceEvent> TakeAll() { return std::exchange(events, {}); }

private:
    std::vector<DeviceEvent> events;
};

}  // namespace platform
