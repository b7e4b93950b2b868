#pragma once

#include <map>

#include "engine/ui/controls/PointerHandler.h"
#include "engine/ui/controls/Reach.h"

namespace engine {

/// Turns each finger's touches into presses, clicks and drags on the pointer handlers. A touch that `reach`
/// does not let act presses nothing, but may still drag.
class PointerRouter {
public:
    Reach reach;

    /// False when `reach` lets it act on nothing.
    bool Press(int finger, Vec2 point, Object* hit);
    void Move(int finger, Vec2 point);
    /// `hit` is null for a cancelled touch, which never clicks.
    void Release(int finger, Vec2 point, Object* hit);

    static void Wheel(Vec2 notches, Object* hit);
    /// What a press on `hit` goes to.
    static Object* PressTarget(Object* hit);

private:
    struct Gesture {
        /// Where the finger came down, or what took the press from there.
        Ref<Object> touched;
        /// The same, while it is pressed.
        Ref<Object> pressed;
        Ref<Object> dragged;
        Vec2 pressPosition;
        Vec2 lastDragPosition;

        PointerEvent At(Vec2 point) const { return {point, pressPosition, point - lastDragPosition}; }
    };

    static void TryBeginDrag(Gesture& gesture, const PointerEvent& event);

    std::map<int, Gesture> gestures;
};

}  // namespace engine
