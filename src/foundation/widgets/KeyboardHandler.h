#pragma once

#include "engine/ui/controls/InputField.h"
#include "foundation/Prelude.h"

namespace foundation {

/// On a phone, hands the keyboard to the next field once the one on this object has been changed and left.
class KeyboardHandler : public Component {
public:
    /// Optional.
    Ref<InputField> nextTarget;

private:
    void OnCreate() override;

    Task MoveOn();

    bool valueChanged = false;
};

}  // namespace foundation
