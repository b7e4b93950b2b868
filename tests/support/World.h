#pragma once

#include <gmock/gmock.h>

#include "engine/Prelude.h"
#include "engine/scene/SceneDirector.h"

/// For tests of what lies outside the canvas.
namespace support {

/// A component on a new object of the world. `setUp` runs before it is created.
template <class T>
T& AddToWorld(const std::function<void(T&)>& setUp = {}) {
    const auto build = [&](engine::Object& object) {
        T& component = object.Add<T>();
        if (setUp) setUp(component);
    };
    return engine::Scenes().Root().AddChild("Subject", build).template Get<T>();
}

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3;
}

MATCHER_P2(Spans, min, max, "") {
    return testing::ExplainMatchResult(IsNear(min.x, min.y), arg.Min(), result_listener) &&
           testing::ExplainMatchResult(IsNear(max.x, max.y), arg.Max(), result_listener);
}

}  // namespace support
