/*
 * Pins down the rules of a breathing exercise that need no screen: timings by exercise and
 * language, the choice of a drink by age, the names of texts and voices, and the clock that moves
 * through tutorial pictures. The functions work on plain values, so the tests are mostly tables of
 * inputs and expected results. Many of the rows sit on a boundary, such as a tie in rounding, a
 * list that wraps around or an age of 18.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "exercises/breathe/BreathePlan.h"

namespace exercises {
namespace {

using foundation::Language;

// For exercises 1 and 2 Malay begins the tutorial at 27.25 instead of 26.5 and runs longer, while
// the breaths keep their lengths. Exercise 0 has no tutorial time and is the same in both
// languages, and exercise 3 gets the values of exercise 0.
TEST(BreathTimings, FollowTheTableAndTheMalayScript) {
    const struct {
        int exercise;
        Language language;
        BreathTimings expected;
    } cases[] = {
        {0, Language::EN, {3, 7, 0, 31, 0}},     {0, Language::MY, {3, 7, 0, 31, 0}},
        {1, Language::EN, {5, 5, 0, 26.5f, 24}}, {1, Language::MY, {5, 5, 0, 27.25f, 24.75f}},
        {2, Language::CN, {9, 9, 3, 26.5f, 50}}, {2, Language::MY, {9, 9, 3, 27.25f, 57.75f}},
        {3, Language::JP, {3, 7, 0, 31, 0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.exercise);
        const BreathTimings timings = TimingsFor(each.exercise, each.language);
        EXPECT_EQ(timings.breatheIn, each.expected.breatheIn);
        EXPECT_EQ(timings.breatheOut, each.expected.breatheOut);
        EXPECT_EQ(timings.hold, each.expected.hold);
        EXPECT_EQ(timings.tutorialStart, each.expected.tutorialStart);
        EXPECT_EQ(timings.tutorialDuration, each.expected.tutorialDuration);
    }
}

// Breathing out for 7 of 10 seconds takes 0.7 * 360 = 252 degrees. The hold is not passed in, so
// it has no share in the arc.
TEST(BreathTimings, TheExhaleArcIsItsShareOfTheCycle) {
    EXPECT_EQ(ExhaleArcDegrees(3, 7), 252);
    EXPECT_EQ(ExhaleArcDegrees(5, 5), 180);
    EXPECT_EQ(ExhaleArcDegrees(9, 9), 180);
}

// A restricted drink is passed over in the direction of the step, wrapping at both ends: from 0, a
// step of -1 leads to 3. A permitted drink stays as it is, and from 18 on nothing is skipped.
TEST(DrinkRule, AMinorSkipsTheRestrictedDrinksInEitherDirection) {
    const std::array restricted{0};
    const struct {
        int index, step, age, shown;
    } cases[] = {
        {0, 1, 17, 1},     {0, -1, 17, 3}, {2, 1, 17, 2},
        {0, 1, 18, 0},     {0, 1, 0, 1},  // An age that the account never gave counts as a minor's.
        {4 % 4, 1, 12, 1},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(RestrictDrink(each.index, each.step, 4, restricted, each.age), each.shown)
            << each.index << " " << each.step << " at " << each.age;
    }
    // Skipping repeats until a permitted drink is found: 3 leads over 0 to 1, and backward 0 leads
    // over 3 to 2. The order within the list does not matter.
    const std::array twoInARow{3, 0};
    EXPECT_EQ(RestrictDrink(3, 1, 4, twoInARow, 17), 1);
    EXPECT_EQ(RestrictDrink(0, -1, 4, twoInARow, 17), 2);
}

// With no permitted drink the search must stop by itself, and it gives back the index it began
// with.
TEST(DrinkRule, AListThatRestrictsEveryDrinkEndsTheSearch) {
    const std::array all{0, 1, 2, 3};
    EXPECT_EQ(RestrictDrink(2, 1, 4, all, 10), 2);
}

// The result holds two text keys followed by two voice names. Text keys keep the drink's spelling
// and take no language prefix, voice names are in capitals. Of the languages tried here,
// Traditional Chinese puts a prefix on the voice, whereas Japanese does not.
TEST(DrinkLines, NameTheTextsAndVoicesOfTheDrink) {
    using Lines = std::array<std::string, 4>;
    EXPECT_EQ(DrinkLines("Tea", Language::EN),
              (Lines{"Breathe_Presession_Tea_DrinkText1", "Breathe_Presession_Tea_DrinkText2",
                     "BREATHE_PRESESSION_TEA_DRINK1", "BREATHE_PRESESSION_TEA_DRINK2"}));
    // The script adds the prefix of the other voiced languages itself.
    EXPECT_EQ(DrinkLines("Wine", Language::JP)[2], "BREATHE_PRESESSION_WINE_DRINK1");
    EXPECT_EQ(DrinkLines("Water", Language::ZH_TW)[3], "CHINESE_BREATHE_PRESESSION_WATER_DRINK2");
    EXPECT_EQ(DrinkLines("Coffee", Language::CN)[0], "Breathe_Presession_Coffee_DrinkText1");
    // Names must match exactly, case included, and an unknown one gives four empty strings.
    for (const char* unknown : {"", "wine", "Juice"}) EXPECT_EQ(DrinkLines(unknown, Language::EN), Lines{});
}

// Both Chinese variants share one prefix. Unlike in DrinkLines, Japanese gets its prefix here, and
// German, which has none, uses the plain name as English does.
TEST(GuideVoiceName, TakesThePrefixOfTheVoicedLanguages) {
    const std::pair<Language, const char*> cases[] = {
        {Language::JP, "JP_BREATHING_DURING_LINE1"},      {Language::ZH_TW, "CHINESE_BREATHING_DURING_LINE1"},
        {Language::CN, "CHINESE_BREATHING_DURING_LINE1"}, {Language::MY, "MY_BREATHING_DURING_LINE1"},
        {Language::DE, "BREATHING_DURING_LINE1"},         {Language::EN, "BREATHING_DURING_LINE1"},
    };
    for (const auto& [language, name] : cases)
        EXPECT_EQ(GuideVoiceName("BREATHING_DURING_LINE1", language), name);
}

// Rounding would make 20.09 into 20.1, and rounding down would make -1.25 into -1.3. Cutting gives
// 20.0 and -1.2.
TEST(Truncate, CutsTowardZero) {
    const struct {
        float value;
        int digits;
        float expected;
    } cases[] = {
        {20.09f, 1, 20.0f}, {19.99f, 1, 19.9f}, {-1.25f, 1, -1.2f}, {3.7f, 0, 3}, {0.049f, 2, 0.04f}};
    for (const auto& each : cases)
        EXPECT_FLOAT_EQ(Truncate(each.value, each.digits), each.expected) << each.value;
}

// The seconds left and the seconds that should be left are both rounded, then compared for
// equality. 51.4 and 50.6 become 51 and match, 51.5 becomes 52 and 50.5 becomes 50. The answer is
// therefore true for about one second, and false again later.
TEST(IsTutorialDue, ComparesWholeSecondsWithHalvesToEven) {
    // A script of 77.5 s whose tutorial begins 26.5 s in: 51 s are left then.
    EXPECT_TRUE(IsTutorialDue(51.4f, 77.5f, 26.5f));
    EXPECT_TRUE(IsTutorialDue(50.6f, 77.5f, 26.5f));
    EXPECT_FALSE(IsTutorialDue(51.5f, 77.5f, 26.5f));
    EXPECT_FALSE(IsTutorialDue(50.5f, 77.5f, 26.5f));
    // 46.5 s rounds down to 46, and so do the seconds left until 46.5.
    EXPECT_TRUE(IsTutorialDue(46.5f, 77.5f, 31));
    EXPECT_FALSE(IsTutorialDue(46.6f, 77.5f, 31));
}

/// The pictures shown over a tutorial, one a frame.
std::vector<int> Shown(float duration, int pictures, float frame) {
    SlideClock clock(duration, pictures);
    std::vector<int> shown;
    while (clock.IsRunning()) {
        // Notes a picture when the index changes, so the result is the order of pictures and not
        // one entry for each frame.
        if (shown.empty() || shown.back() != clock.Index()) shown.push_back(clock.Index());
        clock.Advance(frame);
    }
    return shown;
}

// Each of 4 pictures gets 24 / 4 = 6 seconds. At exactly 6 the first still shows, and the next
// begins just after.
TEST(SlideClock, GivesEachPictureAnEqualShareAndNeverPassesTheLast) {
    SlideClock clock(24, 4);
    for (int second = 0; second < 6; ++second) clock.Advance(1);
    EXPECT_EQ(clock.Index(), 0);
    clock.Advance(0.25f);
    EXPECT_EQ(clock.Index(), 1);
    EXPECT_EQ(Shown(24, 4, 0.25f), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(Shown(1, 3, 0.4f), (std::vector{0, 1, 2}));
    // Steps of 0.3 do not divide 2 evenly, so the last one overshoots the end. The clock then
    // stops without giving an index of 2.
    EXPECT_EQ(Shown(2, 2, 0.3f), (std::vector{0, 1}));
}

// Both would otherwise leave no share of time to divide by, and a loop such as the one in Shown
// must end without showing a picture.
TEST(SlideClock, ANilDurationOrNoPictureEndsAtOnce) {
    EXPECT_FALSE(SlideClock(0, 4).IsRunning());
    EXPECT_FALSE(SlideClock(24, 0).IsRunning());
}

}  // namespace
}  // namespace exercises
