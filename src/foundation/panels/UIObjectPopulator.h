#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// Gives its object and all below it a `UIObject`. Those that appear together with it skip their show.
class UIObjectPopulator : public Component {
public:
    void AddUIObjectComponentToAllUI();

private:
    void OnEnable() override { AddUIObjectComponentToAllUI(); }
};

}  // namespace foundation
