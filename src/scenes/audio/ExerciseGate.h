#pragma once

#include "audio/download/ExerciseBlocker.h"
#include "scenes/menu/MainMenu.h"

namespace scenes {

/// Covers the list of activities until their audio is on the phone.
ExerciseBlocker& BuildExerciseGate(Object& list);

/// Has the menu fetch missing audio and then make its invitation. Both begin only when a login has ended, so
/// their pop-ups never meet those of the login.
void WaitForAudio(const MainMenu& menu, ExerciseBlocker& gate);

}  // namespace scenes
