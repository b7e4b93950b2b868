#pragma once

#include "exercises/session/ExerciseMenu.h"

namespace scenes {

/// The overlay's focus and relaxation bars, for a column. A tap on them shows their hints.
void BuildSessionBars(engine::Object& column, exercises::ExerciseMenu& menu);

}  // namespace scenes
