#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "foundation/localisation/Language.h"

/// The arithmetic of a Breathe session: its paces, the drink rule, the names of its voice lines, and the
/// clock of the tutorial's pictures. Plain values only, for the components to show.

namespace exercises {

/// The pace of one sub-exercise, in seconds. The hold lies inside each breath in and out.
struct BreathTimings {
    float breatheIn = 0;
    float breatheOut = 0;
    float hold = 0;
    /// How far into the opening script its tutorial begins, and how long it lasts.
    float tutorialStart = 0;
    float tutorialDuration = 0;
};

/// For sub-exercises 0 to 3; the Malay script runs longer, and its tutorial with it.
BreathTimings TimingsFor(int exerciseNumber, foundation::Language language);

/// The exhale arc's turn on the dial, in degrees: its share of one breath cycle.
float ExhaleArcDegrees(float breatheIn, float breatheOut);

/// The drink to show at `index`, or the nearest allowed one in the direction of `step`, wrapping at both
/// ends. Users over 17 may choose any drink.
int RestrictDrink(int index, int step, int drinkCount, std::span<const int> restrictedDrinks, int age);

/// Two text keys, then the two voice lines that the opening script speaks for the drink. All four are empty
/// for a drink that is not one of "Wine", "Coffee", "Tea" and "Water". The Chinese languages get their
/// voice prefix here; the script adds that of the others.
std::array<std::string, 4> DrinkLines(std::string_view drink, foundation::Language language);

/// A line of the breathing guide as `language` hears it.
std::string GuideVoiceName(std::string_view base, foundation::Language language);

/// `value` cut toward zero after `digits` decimals.
float Truncate(float value, int digits);

/// Whether the countdown of a script of `scriptSeconds` has come to the tutorial, which begins `startSeconds`
/// into it. Both sides are rounded to whole seconds, halves to the even one.
bool IsTutorialDue(float secondsLeft, float scriptSeconds, float startSeconds);

/// Which picture of the tutorial to show: each gets an equal share of the tutorial, and the last stays up
/// for whatever rounding leaves over.
class SlideClock {
public:
    SlideClock(float duration, int pictureCount);

    /// False once the tutorial's time has run out, or when there is no picture.
    bool IsRunning() const { return remaining > 0 && pictureCount > 0; }
    int Index() const { return index; }
    void Advance(float seconds);

private:
    float remaining;
    int pictureCount;
    float timePerSlide;
    float slideClock;
    int index = 0;
};

}  // namespace exercises
