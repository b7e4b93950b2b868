#pragma once

#include "engine/ui/controls/InputField.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Empties the input field on the same object when it goes off the screen.
class InputFieldResetter : public Component {
private:
    void OnDisable() override { Owner().Get<InputField>().SetText(""); }
};

}  // namespace foundation
