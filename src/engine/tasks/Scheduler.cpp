/*
 * Holds the strands of started tasks in start order. `Start` runs a task up to its first wait, and
 * `Resume` advances those that wait in a phase, then drops the ended ones.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/tasks/Strand.h"

namespace engine {

void Scheduler::Start(Task task, const std::function<void(const TaskSlot&)>& beforeFirstStep) {
    const auto strand = std::make_shared<Strand>(std::move(task));
    strands.push_back(strand);
    beforeFirstStep(TaskSlot(strand));
    strand->Run();
}

void Scheduler::Resume(WaitPhase phase) {
    // A wait that begins during this pass belongs to the next one.
    std::vector<Strand*> waiting;
    for (const auto& strand : strands) {
        if (strand->WaitsIn(phase)) waiting.push_back(strand.get());
    }
    for (Strand* strand : waiting) {
        // Asked again, because a strand resumed earlier in this pass may have stopped this one.
        if (strand->WaitsIn(phase)) strand->ResumeIfDue();
    }
    std::erase_if(strands, [](const auto& strand) { return strand->HasEnded(); });
}

void Scheduler::StopAll() {
    for (const auto& strand : std::exchange(strands, {})) strand->Stop();
}

}  // namespace engine
