#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskSlot.h"

namespace engine {

class Object;
class RectTransform;

/// A piece of behaviour on an object. It runs while it is enabled and its object is active.
class Component : public Referent {
public:
    virtual ~Component();

    Object& Owner() const { return *owner; }
    RectTransform& Transform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsRunning() const { return running; }

    /// Runs the task at once up to its first wait. It ends when the object is deactivated or destroyed, and
    /// does not begin on an inactive object.
    TaskSlot Start(Task task);
    /// Stops the task that the slot names, and starts this one in its place.
    void Restart(TaskSlot& slot, Task task);
    void StopAllTasks();

protected:
    /// At the object's first activation. All that becomes active together is created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or fixed step.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterRender() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class ComponentLoop;
    friend class Object;

    void CreateIfDue();
    /// Ends its tasks. `OnDisable` follows even if a hook before it brings the object back.
    void Interrupt();
    void UpdateRunning();

    Object* owner = nullptr;
    std::vector<TaskSlot> ownedTasks;
    std::size_t placeInLoop = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool interrupted = false;
};

}  // namespace engine
