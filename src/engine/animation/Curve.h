#pragma once

#include <algorithm>
#include <functional>

#include "engine/Basics.h"

namespace engine {

/// An easing: a function of progress from 0 to 1.
using Curve = std::function<float(float)>;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

inline float Linear(float t) {
    return Clamp01(t);
}

inline float EaseInOut(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

inline float EaseOut(float t) {
    const float left = 1 - Clamp01(t);
    return 1 - left * left * left;
}

/// From `a` to `b` and never beyond: `t` is clamped.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}

inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
