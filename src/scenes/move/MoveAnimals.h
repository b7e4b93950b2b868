#pragma once

#include "exercises/move/Animal.h"
#include "exercises/move/Exercise_Move_MovePlayer.h"
#include "scenes/Prelude.h"

/// The creatures of the three Move scenes, and what drifts about with them.
namespace scenes {

/// Switched off, at the root of the scene.
Ref<Object> BuildAnimal(Object& scene, exercises::ANIMAL animal, exercises::Exercise_Move_MovePlayer& player);
Ref<Object> BuildExtras(Object& scene, exercises::ANIMAL animal, int sortingOrder);

}  // namespace scenes
