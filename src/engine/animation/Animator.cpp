/*
 * Moves a state machine along by one frame: the first transition that applies is taken, then the
 * current state's progress grows and its pose is called. Play and OnDisable both go back to zero
 * progress through Enter.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/scene/Object.h"

namespace engine {

void Animator::Play(const std::string& stateName) {
    const auto state = std::ranges::find(states, stateName, &State::name);
    if (state == states.end()) {
        LogError("{} has no animation state {}", Owner().Path(), stateName);
        return;
    }
    Enter(state - states.begin());
    if (state->pose) state->pose(0);
}

void Animator::OnFrame() {
    if (states.empty()) return;
    FollowTransitions();
    if (finished) return;

    const State& state = states[current];
    progress = state.seconds > 0 ? progress + FrameTime() * speed / state.seconds : 1;
    const bool roundOver = progress >= 1;
    // Keeps the overshoot, so a loop that reaches 1.25 goes on from 0.25.
    if (roundOver) progress = state.loops ? std::fmod(progress, 1.0f) : 1;
    finished = roundOver && !state.loops;
    if (state.pose) state.pose(progress);
    // Comes last, so that a Play in the callback is not overwritten by this frame's progress.
    if (roundOver && state.onEnd) state.onEnd();
}

double Animator::Parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::Enter(std::size_t state) {
    current = state;
    progress = 0;
    finished = false;
}

void Animator::FollowTransitions() {
    for (const Transition& transition : transitions) {
        // A transition from any state skips its own target, which it could otherwise restart each
        // frame.
        const bool leavesHere =
            transition.from.empty() ? transition.to != CurrentState() : transition.from == CurrentState();
        if (leavesHere && transition.when(*this)) return Play(transition.to);
    }
}

}  // namespace engine
