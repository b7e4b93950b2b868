#pragma once

#include "exercises/move/Exercise_Move_CircularMovingObj.h"
#include "exercises/move/Exercise_Move_MovePlayer.h"
#include "scenes/Prelude.h"

/// What a Move session shows behind its overlay: the two pictures, the circle and the three animals.
namespace scenes {

/// The parts that the scene's pages hand to the manager.
struct MoveWorld {
    Ref<Object> backdrop;
    Ref<exercises::Exercise_Move_CircularMovingObj> circle;
    /// By `ANIMAL`, each inactive, with the scene's drifting extras.
    std::array<Ref<Object>, 3> animals;
    std::array<Ref<Object>, 3> extras;
};

/// Builds them at the root of the scene, the circle, the animals and the extras switched off. The circle
/// plays for `player`.
MoveWorld BuildMoveWorld(Object& scene, exercises::Exercise_Move_MovePlayer& player);

}  // namespace scenes
