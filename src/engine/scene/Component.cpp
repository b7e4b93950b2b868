/*
 * Drives a component's life: it is created once, when its owner is active, then enabled and
 * disabled as its own switch and the owner's activity change. The tasks it starts are kept in a
 * list so that they stop with it.
 */
#include "engine/scene/Component.h"

#include "engine/Guard.h"
#include "engine/scene/ComponentLoop.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

Component::~Component() {
    StopAllTasks();
    if (running) Components().Remove(*this);
}

RectTransform& Component::Transform() const {
    return owner->Transform();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    UpdateRunning();
}

TaskSlot Component::Start(Task task) {
    TaskSlot slot;
    Restart(slot, std::move(task));
    return slot;
}

void Component::Restart(TaskSlot& slot, Task task) {
    slot.Stop();
    if (!owner->IsActive()) {
        LogDebug("No task is started on the inactive {}", owner->Path());
        return;
    }
    std::erase_if(ownedTasks, [](const TaskSlot& owned) { return !owned.IsRunning(); });
    Tasks().Start(std::move(task), [&](const TaskSlot& started) {
        slot = started;
        ownedTasks.push_back(started);
    });
}

void Component::StopAllTasks() {
    // Empties the list first, so a change to it during a stop cannot disturb the loop.
    for (const TaskSlot& task : std::exchange(ownedTasks, {})) task.Stop();
}

void Component::CreateIfDue() {
    if (created || !owner->IsActive()) return;
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::Interrupt() {
    // Makes the next UpdateRunning pass through OnDisable and then OnEnable, even if the component
    // should run throughout.
    interrupted = running;
    StopAllTasks();
}

void Component::UpdateRunning() {
    const auto shouldRun = [this] { return created && enabled && owner->IsActive(); };
    if (running && (std::exchange(interrupted, false) || !shouldRun())) {
        // Changed before the callback, so a SetEnabled inside it sees the new state.
        running = false;
        Components().Remove(*this);
        Guarded([this] { OnDisable(); });
    }
    if (!running && shouldRun()) {
        running = true;
        Components().Add(*this);
        Guarded([this] { OnEnable(); });
    }
}

}  // namespace engine
