#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/TaskSlot.h"
#include "engine/tasks/Waits.h"

namespace engine {

/// Resumes waiting tasks, in the order in which they were started. Driven by the engine.
class Scheduler {
public:
    /// `beforeFirstStep` learns of the task in time for that step to stop it.
    void Start(Task task, const std::function<void(const TaskSlot&)>& beforeFirstStep);
    void Resume(WaitPhase phase);
    void StopAll();

private:
    std::vector<std::shared_ptr<Strand>> strands;
};

Scheduler& Tasks();

}  // namespace engine
