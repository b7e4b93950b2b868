/*
 * Keeps the running components in one list and calls their hooks in list order, each call under
 * `Guarded`. A component stores its own index, so leaving is a single write of null. The gaps stay
 * until `StartNewcomers` closes them, which keeps the indexes valid while a pass is under way.
 * Step, frame and after-render hooks reach a component only once `StartNewcomers` has marked it
 * started.
 */
#include "engine/scene/ComponentLoop.h"

#include "engine/Guard.h"
#include "engine/scene/Component.h"

namespace engine {

void ComponentLoop::Add(Component& component) {
    component.placeInLoop = components.size();
    components.push_back(&component);
}

void ComponentLoop::Remove(Component& component) {
    components[component.placeInLoop] = nullptr;
    hasGaps = true;
}

void ComponentLoop::ForEach(auto call) {
    // The count is taken up front, so a component added by a hook waits for the next pass. One
    // removed by a hook reads as null here.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) Guarded([&] { call(*component); });
    }
}

void ComponentLoop::ForEachStarted(void (Component::*hook)()) {
    ForEach([hook](Component& component) {
        if (component.started) (component.*hook)();
    });
}

void ComponentLoop::StartNewcomers() {
    CloseGaps();
    // The list may grow: what an OnStart activates starts in this frame too.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        if (!component || component->started) continue;
        // Set before the hook, so an OnStart that throws is not run again.
        component->started = true;
        Guarded([component] { component->OnStart(); });
    }
}

void ComponentLoop::RunFixedStep() {
    ForEachStarted(&Component::OnFixedStep);
}

void ComponentLoop::RunFrame() {
    ForEachStarted(&Component::OnFrame);
}

void ComponentLoop::RunAfterRender() {
    ForEachStarted(&Component::OnAfterRender);
}

void ComponentLoop::NotifyFocus(bool hasFocus) {
    ForEach([hasFocus](Component& component) { component.OnAppFocus(hasFocus); });
}

void ComponentLoop::NotifyPause(bool paused) {
    ForEach([paused](Component& component) { component.OnAppPause(paused); });
}

void ComponentLoop::NotifyQuit() {
    ForEach([](Component& component) { component.OnAppQuit(); });
}

void ComponentLoop::CloseGaps() {
    if (!std::exchange(hasGaps, false)) return;
    std::erase(components, nullptr);
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->placeInLoop = i;
}

}  // namespace engine
