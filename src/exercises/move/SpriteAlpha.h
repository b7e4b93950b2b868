#pragma once

#include "engine/world/SpriteRenderer.h"
#include "exercises/Prelude.h"

namespace exercises {

/// Gives every sprite on and below the object, active or not, the same opacity.
inline void SetSpriteAlphaBelow(Object& object, float alpha) {
    for (Object* part : object.Subtree()) {
        part->ForEachEnabled<SpriteRenderer>([&](SpriteRenderer& renderer) { renderer.color.a = alpha; });
    }
}

}  // namespace exercises
