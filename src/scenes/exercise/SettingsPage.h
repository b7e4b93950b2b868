#pragma once

#include <string>

#include "engine/ui/graphics/Image.h"
#include "exercises/session/StagedExercise.h"
#include "scenes/Prelude.h"

namespace scenes {

/// The page on which Listen and Move have their duration and mode set, hidden at first, and bound to the
/// exercise. `modeHintKey` explains the modes. Returns the picture at its top, for the exercise to fill.
Image& BuildSettingsPage(Object& canvas, StagedExercise& exercise, const std::string& modeHintKey);

}  // namespace scenes
