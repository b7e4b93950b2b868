/*
 * Keeps the layers in drawing order, lays them out when something changed, and routes input to
 * them. Drawing runs through the list forwards, while hit-testing and the survey run backwards,
 * from the top layer down. Touches and the wheel go by position through a hit test; keys, text and
 * compositions go to the one focused target, if there is one.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/Guard.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiCanvas.h"
#include "platform/Window.h"

namespace engine {
namespace {

Vec2 ToCanvas(Vec2 pixels) {
    return CanvasToPixels().Inverse().Map(pixels);
}

}  // namespace

void UiSystem::Add(Layer& layer) {
    // The upper bound puts a layer behind those of equal order, so of two equals the one added
    // later is drawn on top and touched first.
    layers.insert(std::ranges::upper_bound(layers, layer.sortingOrder, {}, &Layer::sortingOrder), &layer);
    InvalidateLayout();
}

void UiSystem::Remove(Layer& layer) {
    std::erase(layers, &layer);
}

void UiSystem::UpdateLayout() {
    const Vec2 screenSize = Device().window.Size();
    if (!layoutIsStale && screenSize == laidOutScreenSize) return;
    for (Layer* layer : layers) Guarded([layer] { layer->UpdateLayout(); });
    laidOutScreenSize = screenSize;
    layoutIsStale = false;
}

Object* UiSystem::HitTest(Vec2 point) const {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (Object* hit = (*layer)->HitTest(point)) return hit;
    }
    return nullptr;
}

void UiSystem::Focus(KeyboardTarget* target) {
    if (target == Focused()) return;
    // The focus is cleared before the callback, so a target that gives up the focus again from
    // `OnFocusLost` does not start a second round.
    if (KeyboardTarget* previous = std::exchange(focused, nullptr).Get()) {
        Guarded([previous] { previous->OnFocusLost(); });
    }
    // Losing the focus may have handed it on.
    if (!target) return;
    // Takes the focus from whoever got it in that callback, so the target asked for here wins and
    // the other is told of its loss.
    Focus(nullptr);
    focused = target;
    Guarded([target] { target->OnFocusGained(); });
}

void UiSystem::SurveyReach() {
    Reach::Survey survey = pointers.reach.BeginSurvey();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        Guarded([&] { (*layer)->Survey(survey); });
    }
}

platform::DisplayList UiSystem::Draw() const {
    platform::DisplayList frame;
    for (const Layer* layer : layers) Guarded([&] { layer->Draw(frame); });
    return frame;
}

bool UiSystem::Handle(const platform::TouchEvent& touch) {
    using enum platform::TouchEvent::Phase;
    // The hit test reads rectangles, so changes made since the last layout must be applied first.
    UpdateLayout();
    const Vec2 point = ToCanvas(touch.position);
    // Moves carry only the point; what lies under the finger matters at the press and at the
    // release.
    Object* hit = touch.phase == Began || touch.phase == Ended ? HitTest(point) : nullptr;
    if (touch.phase == Began) {
        // A press on the focused object or on something inside it keeps the keyboard; any other
        // press, even on nothing, drops it.
        if (focused && !(hit && hit->IsWithin(focused->Owner()))) Focus(nullptr);
        return pointers.Press(touch.finger, point, hit);
    }
    if (touch.phase == Moved) {
        pointers.Move(touch.finger, point);
    } else {
        pointers.Release(touch.finger, point, hit);
    }
    return true;
}

void UiSystem::Handle(const platform::WheelEvent& wheel) {
    PointerRouter::Wheel(wheel.notches, HitTest(ToCanvas(wheel.position)));
}

bool UiSystem::Handle(const platform::KeyEvent& key) {
    bool used = false;
    if (focused) Guarded([&] { used = focused->OnKey(key); });
    return used;
}

void UiSystem::Handle(const platform::TextEvent& text) {
    if (focused) Guarded([&] { focused->OnText(text.text); });
}

void UiSystem::Handle(const platform::CompositionEvent& composition) {
    if (focused) Guarded([&] { focused->OnComposition(composition.text); });
}

}  // namespace engine
