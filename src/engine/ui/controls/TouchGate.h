#pragma once

#include <optional>

#include "engine/Basics.h"

namespace engine {

/// Lets a component have its say over the touches on its object: a panel on its way in or out keeps the
/// controls below it from acting, and catches the touches of the place that it is going to take.
class TouchGate {
public:
    virtual ~TouchGate() = default;

    /// False keeps every control below the object from acting, as an alpha group that is not interactable.
    virtual bool LetsControlsAct() const = 0;
    /// In the space of the object's parent. A touch in it that nothing below the object takes lands on the
    /// object, which does nothing with it.
    virtual std::optional<Rect> CatchArea() const = 0;
    /// On its way out: what it covers counts as within reach already, as it shows through.
    virtual bool IsLeaving() const = 0;
};

}  // namespace engine
