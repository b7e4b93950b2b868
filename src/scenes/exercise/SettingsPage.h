#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "exercises/session/StagedExercise.h"
#include "scenes/Prelude.h"

namespace scenes {

/// A card that steps to its next value at each tap: its object is named `name`, and its caption is the text
/// of "UI_" and the name.
struct StepCard {
    Label& value;
    Button& button;
};
StepCard BuildStepCard(Object& row, const std::string& name, const std::string& icon);

/// A round back button in a bar of its own, for the top of a page over a picture.
Button& BuildBackButton(Object& column);

/// The page on which Listen and Move have their duration and mode set, hidden at first, and bound to the
/// exercise. `modeHintKey` explains the modes. Returns the picture at its top, for the exercise to fill.
Image& BuildSettingsPage(Object& canvas, StagedExercise& exercise, const std::string& modeHintKey);

}  // namespace scenes
