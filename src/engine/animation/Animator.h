#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {

/// Plays one of several named states, and moves between them by its parameters. It starts in the state that
/// was added first, and goes back there when it is disabled.
class Animator : public Component {
public:
    struct State {
        std::string name;
        float seconds = 0;
        bool loops = false;
        /// Called each frame with the progress from 0 to 1. A state that does not loop ends on exactly 1.
        std::function<void(float progress)> pose;
        /// Called at the end of each round.
        Action onEnd;
    };

    struct Transition {
        /// Empty for any other state.
        std::string from;
        std::string to;
        std::function<bool(const Animator&)> when;
    };

    float speed = 1;

    void AddState(State state) { states.push_back(std::move(state)); }
    void AddTransition(Transition transition) { transitions.push_back(std::move(transition)); }

    /// From its beginning. An unknown name is logged and changes nothing.
    void Play(const std::string& stateName);
    const std::string& CurrentState() const { return states.at(current).name; }

    /// A parameter that was never set reads as false or 0.
    void SetBool(const std::string& name, bool value) { parameters[name] = value; }
    void SetInteger(const std::string& name, int value) { parameters[name] = value; }
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }
    bool GetBool(const std::string& name) const { return Parameter(name) != 0; }
    int GetInteger(const std::string& name) const { return static_cast<int>(Parameter(name)); }
    float GetFloat(const std::string& name) const { return static_cast<float>(Parameter(name)); }

private:
    void OnFrame() override;
    void OnDisable() override { Enter(0); }

    double Parameter(const std::string& name) const;
    void Enter(std::size_t state);
    void FollowTransitions();

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::map<std::string, double> parameters;
    std::size_t current = 0;
    float progress = 0;
    bool finished = false;
};

}  // namespace engine
