#pragma once

#include <cmath>

#include "foundation/Prelude.h"

namespace foundation {

/// Turns its object by the same angle each frame, however long the frame took.
class LoadingImage : public Component {
public:
    /// Degrees counter-clockwise per second, if every frame lasted one fixed step.
    float rotationSpeed = 0;

private:
    void OnFrame() override {
        Transform().SetRotation(std::fmod(Transform().Rotation() + rotationSpeed * FIXED_STEP, 360.0f));
    }
};

}  // namespace foundation
