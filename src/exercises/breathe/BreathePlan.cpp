/*
 * Computes the numbers and names that a Breathe session runs on. The free functions keep no state:
 * their results follow from their arguments and the constant tables here. Only the slide clock
 * remembers anything, and it moves only when its owner passes in elapsed seconds.
 */
#include "exercises/breathe/BreathePlan.h"

#include <algorithm>
#include <cmath>

#include "audio/channels/Tracks.h"

namespace exercises {
namespace {

using foundation::Language;

// Both lists must keep the same order, because a drink's position in the first picks its voice
// name from the second.
constexpr std::array DRINKS{"Wine", "Coffee", "Tea", "Water"};
constexpr std::array VOICE_DRINKS{"WINE", "COFFEE", "TEA", "WATER"};
/// The Malay script's tutorial begins later, and the third sub-exercise's runs longer again.
constexpr float MALAY_DELAY = 0.75f;
constexpr float MALAY_HOLD_TUTORIAL_EXTRA = 7.75f;

bool IsChinese(Language language) {
    return language == Language::CN || language == Language::ZH_TW;
}

}  // namespace

BreathTimings TimingsFor(int exerciseNumber, Language language) {
    constexpr std::array<BreathTimings, 4> TIMINGS{{
        {3, 7, 0, 31, 0},
        {5, 5, 0, 26.5f, 24},
        {9, 9, 3, 26.5f, 50},
        {3, 7, 0, 31, 0},
    }};
    // A number outside 0 to 3 throws here. In Malay, sub-exercise 2 starts its tutorial at 27.25
    // instead of 26.5 and runs it for 57.75 instead of 50; those without a tutorial stay
    // unchanged.
    BreathTimings timings = TIMINGS.at(static_cast<std::size_t>(exerciseNumber));
    if (language == Language::MY && timings.tutorialDuration > 0) {
        timings.tutorialStart += MALAY_DELAY;
        timings.tutorialDuration += timings.hold > 0 ? MALAY_HOLD_TUTORIAL_EXTRA : MALAY_DELAY;
    }
    return timings;
}

float ExhaleArcDegrees(float breatheIn, float breatheOut) {
    return breatheOut / (breatheIn + breatheOut) * 360;
}

int RestrictDrink(int index, int step, int drinkCount, std::span<const int> restrictedDrinks, int age) {
    if (age > 17) return index;
    // At most one round, so that a list that restricts every drink cannot hold the caller here.
    for (int tries = 0;
         tries < drinkCount && std::ranges::find(restrictedDrinks, index) != restrictedDrinks.end();
         ++tries) {
        // The second remainder brings a negative step back into range: from 0 with step -1 and 4
        // drinks, -1 becomes 3.
        index = ((index + step) % drinkCount + drinkCount) % drinkCount;
    }
    return index;
}

std::array<std::string, 4> DrinkLines(std::string_view drink, Language language) {
    const auto found = std::ranges::find(DRINKS, drink);
    if (found == DRINKS.end()) return {};
    const std::string name = *found;
    const std::string voice = std::string(IsChinese(language) ? "CHINESE_" : "") + "BREATHE_PRESESSION_" +
                              VOICE_DRINKS.at(static_cast<std::size_t>(found - DRINKS.begin())) + "_DRINK";
    return {"Breathe_Presession_" + name + "_DrinkText1", "Breathe_Presession_" + name + "_DrinkText2",
            voice + "1", voice + "2"};
}

std::string GuideVoiceName(std::string_view base, Language language) {
    return std::string(audio::VoicePrefix(language)).append(base);
}

float Truncate(float value, int digits) {
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::trunc(static_cast<double>(value) * scale) / scale);
}

// Holds for about a second of countdown, not for one frame: with a script of 60 and a start of
// 26.5, the right side is 34, matched from 33.5 to 34.5 seconds left.
bool IsTutorialDue(float secondsLeft, float scriptSeconds, float startSeconds) {
    // The default rounding mode takes halves to the even neighbour.
    return std::nearbyint(secondsLeft) == std::nearbyint(scriptSeconds - startSeconds);
}

// The slide clock copies the share computed just before it, so the order of the fields in the
// class matters.
SlideClock::SlideClock(float duration, int pictureCount)
    : remaining(duration),
      pictureCount(pictureCount),
      timePerSlide(pictureCount > 0 ? duration / static_cast<float>(pictureCount) : 0),
      slideClock(timePerSlide) {}

// Moves on by one picture at most per call, however long the step.
void SlideClock::Advance(float seconds) {
    remaining -= seconds;
    slideClock -= seconds;
    if (slideClock >= 0) return;
    slideClock = timePerSlide;
    index = std::min(index + 1, pictureCount - 1);
}

}  // namespace exercises
