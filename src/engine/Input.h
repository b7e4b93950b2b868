#pragma once

#include <vector>

#include "engine/Basics.h"
#include "platform/EventQueue.h"

namespace engine {

using platform::Key;

/// The fingers and keys of this frame, for components that poll. The pointer is the first finger down.
class InputState {
public:
    bool WasKeyPressed(Key key) const;

    int TouchCount() const { return static_cast<int>(fingers.size()); }
    bool IsPointerDown() const { return pointerDown; }
    /// Not by a press that lands where the user could not yet see what lay there (`Reach`).
    bool WasPointerPressed() const { return pointerPressed; }
    /// In pixels from the bottom left corner. It stays where the finger left.
    Vec2 PointerPosition() const { return pointerPosition; }

    /// Without it, a finger that lands while another is down does not exist for the app.
    void SetMultitouch(bool enabled) { multitouch = enabled; }
    bool IsMultitouch() const { return multitouch; }

private:
    friend class Engine;

    void BeginFrame();
    /// False for the touch of a finger that is ignored.
    bool Track(const platform::TouchEvent& touch);
    void Lift(int finger);

    std::vector<Key> pressedKeys;
    std::vector<int> fingers;
    Vec2 pointerPosition;
    bool pointerDown = false;
    bool pointerPressed = false;
    bool multitouch = true;
};

InputState& Input();

}  // namespace engine
