#pragma once

#include <vector>

#include "engine/ui/graphics/Sprite.h"
#include "scenes/Prelude.h"

namespace scenes {

/// The thumbnails of the sub-exercises, in the order of their exercise numbers, from 1: what the summary's
/// header and the history's rows show of a session.
struct ExercisePictures {
    std::vector<Sprite> breathe, listen, move;
};

ExercisePictures LoadExercisePictures();

}  // namespace scenes
