/*
 * Keeps the fingers that are down, in order of landing, and the frame's key presses, for
 * components that poll.
 */
#include "engine/Input.h"

#include <algorithm>

#include "platform/Window.h"

namespace engine {

bool InputState::WasKeyPressed(Key key) const {
    return std::ranges::count(pressedKeys, key) > 0;
}

void InputState::BeginFrame() {
    pressedKeys.clear();
    pointerPressed = false;
}

bool InputState::Track(const platform::TouchEvent& touch) {
    const bool known = std::ranges::count(fingers, touch.finger) > 0;
    if (touch.phase == platform::TouchEvent::Phase::Began) {
        if (known || (!multitouch && !fingers.empty())) return false;
        if (fingers.empty()) pointerDown = pointerPressed = true;
        fingers.push_back(touch.finger);
    } else if (!known) {
        return false;
    }
    // When the pointer's finger lifts, the others do not take over; a new pointer needs all
    // fingers up first. Touches count y from the top: 200 in a window 1000 high gives 800.
    if (pointerDown && touch.finger == fingers.front()) {
        pointerPosition = {touch.position.x, Device().window.Size().y - touch.position.y};
    }
    return true;
}

void InputState::Lift(int finger) {
    if (finger == fingers.front()) pointerDown = false;
    std::erase(fingers, finger);
}

}  // namespace engine
