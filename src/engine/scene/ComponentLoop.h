#pragma once

#include <vector>

namespace engine {

class Component;

/// Calls the running components, in the order in which they were enabled. Driven by the engine.
class ComponentLoop {
public:
    void Add(Component& component);
    void Remove(Component& component);

    void RunFixedStep();
    void StartNewcomers();
    void RunFrame();
    void RunAfterRender();

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    void ForEach(auto call);
    void ForEachStarted(void (Component::*hook)());
    void CloseGaps();

    /// Null where a component has left since the last frame.
    std::vector<Component*> components;
    bool hasGaps = false;
};

ComponentLoop& Components();

}  // namespace engine
