#pragma once

#include "exercises/mood/MoodSurvey.h"
#include "scenes/Prelude.h"

namespace scenes {

/// The two pages of faces that every exercise shows before and after a session. The survey's object is a
/// full-screen panel with a `UIObject`, hidden at first.
exercises::MoodSurvey& BuildMoodSurvey(Object& canvas);

}  // namespace scenes
