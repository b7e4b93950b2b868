#pragma once

#include "exercises/breathe/BreathingExerciseController.h"
#include "scenes/Prelude.h"

/// The pages of the Breathe scene that are its own, each bound to the controller.
namespace scenes {

/// The drink names, in their order on the set-up page. The first is the one that minors are not offered.
inline constexpr const char* DRINKS[] = {"Wine", "Coffee", "Tea", "Water"};

/// Where the dial's centre lies, as a share of the screen's height from the bottom, and its size. The drink
/// shows in its middle, on the set-up page too.
inline constexpr float DIAL_HEIGHT = 0.56f;
inline constexpr float DIAL_SIZE = 264;

/// Centres an object of that size where the dial lies.
inline RectTransform& AtDial(Object& object, Vec2 size) {
    RectTransform& place = object.Transform();
    place.Place(anchor::CENTER, size);
    place.SetAnchors({0.5f, DIAL_HEIGHT}, {0.5f, DIAL_HEIGHT});
    return place;
}

/// A faint ring where the dial lies, for the times when the dial is away.
Object& BuildRing(Object& parent);

/// The set-up page, hidden at first, with the drink and its prompt over it.
void BuildSetUpPage(Object& canvas, BreathingExerciseController& breathe);

/// The dial, the marker, the prompt and the tutorial's pictures, hidden at first.
void BuildGuide(Object& canvas, BreathingExerciseController& breathe);

/// The four drinks, one of which shows at a time.
void BuildDrinks(Object& canvas, BreathingExerciseController& breathe);

}  // namespace scenes
