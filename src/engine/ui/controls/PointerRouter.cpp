/*
 * Keeps one Gesture per finger from Press to Release and sends its events to the handlers of the
 * objects it holds. Press picks the target and asks `reach` whether the touch may act. Move turns
 * the touch into a drag once it has gone far enough and some object takes it. Release ends the
 * press and then either the drag or, if there was none, a possible click.
 */
#include "engine/ui/controls/PointerRouter.h"

#include <cmath>

#include "engine/Guard.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float DRAG_THRESHOLD = 8;

void Send(const Ref<Object>& target, void (PointerHandler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
    // A null target is normal: it stands for a touch that presses nothing.
    if (!target || !target->IsActive()) return;
    target->ForEachEnabled<PointerHandler>(
        [&](PointerHandler& handler) { Guarded([&] { (handler.*hook)(event); }); });
}

/// The nearest object, from `start` upward, with a handler that `accepts` says yes to.
Object* Bubble(Object* start, auto accepts) {
    for (Object* object = start; object; object = object->Parent()) {
        bool accepted = false;
        // All handlers on the object are asked, even after one has accepted, so a wheel turn can
        // act on several of them.
        object->ForEachEnabled<PointerHandler>(
            [&](PointerHandler& handler) { Guarded([&] { accepted |= accepts(handler); }); });
        if (accepted) return object;
    }
    return nullptr;
}

Object* Interceptor(Object* hit) {
    return Bubble(hit, [](const PointerHandler& handler) { return handler.InterceptsPress(); });
}

}  // namespace

bool PointerRouter::Press(int finger, Vec2 point, Object* hit) {
    Object* interceptor = Interceptor(hit);
    // Goes up to the interceptor and includes it, or without one up to the root. This happens
    // before `reach` is asked, so OnPress also comes for touches that do not act.
    for (Object* object = hit; object; object = object == interceptor ? nullptr : object->Parent()) {
        object->ForEachEnabled<PointerHandler>(
            [](PointerHandler& handler) { Guarded([&] { handler.OnPress(); }); });
    }
    Object* target = interceptor ? interceptor : hit;
    const bool acts = reach.TakeTap(target, point);
    const Gesture& gesture = gestures[finger] = {target, acts ? target : nullptr, nullptr, point, point};
    Send(gesture.pressed, &PointerHandler::OnPointerDown, gesture.At(point));
    return acts;
}

void PointerRouter::Move(int finger, Vec2 point) {
    Gesture& gesture = gestures[finger];
    const PointerEvent event = gesture.At(point);
    if (!gesture.dragged) TryBeginDrag(gesture, event);
    if (!gesture.dragged) return;
    gesture.lastDragPosition = point;
    Send(gesture.dragged, &PointerHandler::OnDrag, event);
}

void PointerRouter::TryBeginDrag(Gesture& gesture, const PointerEvent& event) {
    // Until a drag begins, the delta counts from the press: (5, 5) is about 7.1 and too short, (6,
    // 6) about 8.5 and enough. If no object takes the drag, later moves ask again.
    if (std::hypot(event.delta.x, event.delta.y) < DRAG_THRESHOLD) return;
    gesture.dragged = Bubble(gesture.touched.Get(),
                             [&](PointerHandler& handler) { return handler.TakesDrag(event.delta); });
    if (!gesture.dragged) return;
    if (gesture.pressed != gesture.dragged) {
        // Cleared as it is sent, so that Release sends neither a second OnPointerUp nor a click.
        Send(std::exchange(gesture.pressed, nullptr), &PointerHandler::OnPointerUp, event);
    }
    Send(gesture.dragged, &PointerHandler::OnBeginDrag, event);
}

void PointerRouter::Release(int finger, Vec2 point, Object* hit) {
    // Copied and erased before the handlers run, so the finger has no gesture left while they do.
    const Gesture gesture = gestures[finger];
    gestures.erase(finger);
    const PointerEvent event = gesture.At(point);
    Send(gesture.pressed, &PointerHandler::OnPointerUp, event);
    if (gesture.dragged) {
        Send(gesture.dragged, &PointerHandler::OnEndDrag, event);
    } else if (gesture.pressed && hit == gesture.pressed.Get()) {
        Send(gesture.pressed, &PointerHandler::OnClick, event);
    }
}

Object* PointerRouter::PressTarget(Object* hit) {
    Object* interceptor = Interceptor(hit);
    return interceptor ? interceptor : hit;
}

void PointerRouter::Wheel(Vec2 notches, Object* hit) {
    Bubble(hit, [notches](PointerHandler& handler) { return handler.OnWheel(notches); });
}

}  // namespace engine
