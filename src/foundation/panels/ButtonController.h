#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Makes the button on its object show some objects and hide others.
class ButtonController : public Component {
public:
    std::vector<Ref<Object>> objToShow;
    std::vector<Ref<Object>> objToHide;

    void OnClick();
    /// As if the button was pressed.
    void InvokeButton() { button->onClick.Raise(); }

private:
    void OnEnable() override;

    Ref<Button> button;
};

}  // namespace foundation
