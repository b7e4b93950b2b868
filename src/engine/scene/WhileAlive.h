#pragma once

#include "engine/scene/Event.h"

namespace engine {

/// Wraps a callback that may be kept for longer than its owner lives. It then does nothing.
inline Action WhileAlive(const Referent& owner, Action action) {
    return [life = owner.Life(), action = std::move(action)] {
        if (!life.expired()) action();
    };
}

}  // namespace engine
