#pragma once

#include "foundation/Prelude.h"
#include "platform/Window.h"

/// How the screen compares with the 9:16 one that the app is laid out for.
namespace foundation {

inline constexpr float REFERENCE_ASPECT = 9.0f / 16;

/// Width over height.
inline float ScreenAspect() {
    const Vec2 size = Device().window.Size();
    return size.x / size.y;
}

inline bool IsTallScreen() {
    return ScreenAspect() < REFERENCE_ASPECT;
}

}  // namespace foundation
