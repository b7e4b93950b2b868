/*
 * Advances an object's rotation and foreshortening by the time of each frame.
 */
#include "foundation/widgets/RotatingObject.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace foundation {
namespace {

constexpr float FULL_TURN = 360;

}  // namespace

void RotatingObject::OnFrame() {
    const glm::vec3 turn = rotationEuler * FrameTime();
    Transform().SetRotation(glm::mod(Transform().Rotation() + turn.z, FULL_TURN));
    if (turn.x == 0 && turn.y == 0) return;

    tilt = glm::mod(tilt + Vec2(turn.x, turn.y), FULL_TURN);
    // The axes cross over: a tilt of 60 degrees about y halves the width, as cos 60 is 0.5.
    Transform().SetScale(faceOnScale * glm::cos(glm::radians(Vec2(tilt.y, tilt.x))));
}

}  // namespace foundation
