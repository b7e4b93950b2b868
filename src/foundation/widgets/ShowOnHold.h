#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// Shows a hint, the alpha group on the same object, for a while after a long press.
class ShowOnHold : public Component {
public:
    float showActiveTime = 4;
    float targetHoldTime = 1.5f;

    /// For a pointer-down event.
    void OnStartHold();

private:
    void OnDisable() override;

    Task WatchHold();
    Task ShowHint();

    TaskSlot holdTask;
    bool startedShowing = false;
    bool isHolding = false;
};

}  // namespace foundation
