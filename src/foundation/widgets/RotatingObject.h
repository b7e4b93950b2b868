#pragma once

#include <glm/vec3.hpp>

#include "foundation/Prelude.h"

namespace foundation {

/// Turns its object steadily about its own axes. Objects are flat, so a turn about x or y shows as
/// foreshortening.
class RotatingObject : public Component {
public:
    /// Degrees per second; about z, counter-clockwise.
    glm::vec3 rotationEuler{};

private:
    void OnStart() override { faceOnScale = Transform().Scale(); }
    void OnFrame() override;

    Vec2 faceOnScale{1, 1};
    /// Degrees about x and y.
    Vec2 tilt{};
};

}  // namespace foundation
