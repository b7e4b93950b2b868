/*
 * Holds a name and a value for each of three parameter types, and passes a pair to the animator
 * when its `Implement` method runs. The pairs are independent and stay after use, so setting only
 * a new value uses the last name again.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Lets a scene's bindings set the parameters of the animator on its object: a name, a value, and then the
/// matching `Implement`.
class AnimatorPlayer : public Component {
public:
    // The setters only store, so the name and the value may come in either order.
    void SetBoolParameterName(std::string name) { boolParameterName = std::move(name); }
    void SetBoolParameterValue(bool value) { boolParameterValue = value; }
    void ImplementSetBool() { animator->SetBool(boolParameterName, boolParameterValue); }

    void SetIntegerParameterName(std::string name) { integerParameterName = std::move(name); }
    void SetIntegerParameterValue(int value) { integerParameterValue = value; }
    void ImplementSetInteger() { animator->SetInteger(integerParameterName, integerParameterValue); }

    void SetFloatParameterName(std::string name) { floatParameterName = std::move(name); }
    void SetFloatParameterValue(float value) { floatParameterValue = value; }
    void ImplementSetFloat() { animator->SetFloat(floatParameterName, floatParameterValue); }

private:
    // An `Implement` method needs the animator found here, so it must not run earlier; the setters
    // may.
    void OnCreate() override { animator = Owner().Get<Animator>(); }

    Ref<Animator> animator;
    std::string boolParameterName;
    bool boolParameterValue = false;
    std::string integerParameterName;
    int integerParameterValue = 0;
    std::string floatParameterName;
    float floatParameterValue = 0;
};

}  // namespace foundation
