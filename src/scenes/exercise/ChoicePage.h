#pragma once

#include <string>
#include <vector>

#include "exercises/choice/SubExerciseSelectionPanel.h"
#include "scenes/exercise/Slideshow.h"

namespace scenes {

/// What an exercise's first page says.
struct ChoicePage {
    /// The exercise's name, for the top bar.
    std::string nameKey;
    std::string titleKey;
    std::string descriptionKey;
    /// Of `assets/art/icons`.
    std::string icon;
    Hue hue;
    /// Each with a square thumbnail.
    std::vector<Story> items;
    Slides slides;
};

/// The page of the exercise called `name` ("Breathe", "Listen", "Move"), whose texts are keyed by that name.
/// The caller adds the items.
ChoicePage ChoiceOf(const std::string& name, std::string icon, Hue hue, Slides slides);

/// A hidden page, whose object has the panel and a `UIObject`. Back leads to the main menu. The caller binds
/// the `functionToCallOnTap` of each item; their cards are "Item1", "Item2" and so on.
SubExerciseSelectionPanel& BuildChoicePage(Object& canvas, const ChoicePage& choice);

}  // namespace scenes
