/*
 * Checks the remark chosen from the moods before and after an exercise, and the lookups between a
 * mood's index, stored name, display text and place on a plane. The remark tests go through Gist,
 * which folds icon and keys into one string, so a whole result can be counted or compared at once.
 */
#include <map>

#include <gtest/gtest.h>

#include "exercises/mood/MoodRemark.h"
#include "exercises/mood/MoodSurvey.h"

namespace exercises {
namespace {

using enum MoodSurvey::SUBMOOD;

/// The icon as a sign, and the two keys without their prefixes.
std::string Gist(int pre, int post) {
    // A key without an underscore comes back whole, because npos + 1 wraps to 0.
    const auto ending = [](const std::string& key) { return key.substr(key.find('_') + 1); };
    const MoodRemark remark = SelectMoodRemark(pre, post);
    const char* sign = remark.icon == MoodRemark::Icon::Hidden     ? "= "
                       : remark.icon == MoodRemark::Icon::Positive ? "+ "
                                                                   : "- ";
    return sign + ending(remark.remarkKey) + " " + ending(remark.descriptionKey);
}

TEST(MoodRemark, SortsAllPairsOfMoods) {
    std::map<std::string, int> counts;
    for (int pre = 0; pre < COUNT; ++pre) {
        for (int post = 0; post < COUNT; ++post) ++counts[Gist(pre, post)];
    }
    // The counts add up to 256, that is 16 moods before times 16 after, so a pair that changes
    // group shows up in two lines. The 16 unchanged pairs are those with the same mood twice.
    const std::map<std::string, int> expected{
        {"= ThatsAlright MoodNotChanged", 16},
        {"- TryHarder MoodWorsened", 96},
        {"- GoodJob MoreRelaxed", 4},
        {"- ThatsAlright LessRelaxed", 8},
        {"- ThatsAlright LessPositive", 8},
        {"- ThatsAlright LessRelaxedLessPositive", 4},
        {"+ Congratulations MoodDrasticallyImproved", 16},
        {"+ GoodJob MoreRelaxed", 38},
        {"+ GoodJob MuchHappier", 58},
        {"+ GoodJob MoreRelaxedMuchHappier", 8},
    };
    EXPECT_EQ(counts, expected);
}

TEST(MoodRemark, NamesTheDirectionOfTheChange) {
    // The same words can come with either sign: GLAD to SLEEPY is more relaxed yet gets the minus,
    // while EXCITED to RELAXED gets the plus. This is why Gist keeps the icon.
    const std::tuple<int, int, const char*> cases[] = {
        {EXCITED, RELAXED, "+ GoodJob MoreRelaxed"},
        {GLOOMY, DELIGHTED, "+ GoodJob MuchHappier"},
        {ALERT, ATTENTIVE, "+ GoodJob MoreRelaxed"},
        {WORRIED, SLEEPY, "+ GoodJob MoreRelaxedMuchHappier"},
        {IMPATIENT, ATTENTIVE, "+ Congratulations MoodDrasticallyImproved"},
        {GLAD, SLEEPY, "- GoodJob MoreRelaxed"},
        {DEJECTED, GLOOMY, "- ThatsAlright LessRelaxed"},
        {EXCITED, ALERT, "- ThatsAlright LessPositive"},
        {ATTENTIVE, DELIGHTED, "- TryHarder MoodWorsened"},
    };
    for (const auto& [pre, post, gist] : cases) EXPECT_EQ(Gist(pre, post), gist) << pre << " to " << post;
}

TEST(MoodSurvey, StoredNamesLeadBackToTheirMoods) {
    for (int mood = 0; mood < COUNT; ++mood)
        EXPECT_EQ(MoodSurvey::MoodTextToIndex(MoodSurvey::MoodName(mood)), mood);
    EXPECT_EQ(MoodSurvey::MoodName(HATEFUL), "HATEFUL");
    EXPECT_EQ(MoodSurvey::MoodName(MoodSurvey::NONE), "NULL");
    EXPECT_EQ(MoodSurvey::MoodIndexToText(DELIGHTED), "Delighted");
    // The search ignores case, and of the two moods named in this text TIRED is the one returned.
    // Text that names no mood, such as the empty string below, falls back to RELAXED.
    EXPECT_EQ(MoodSurvey::MoodTextToIndex("tired but glad"), TIRED);
    EXPECT_EQ(MoodSurvey::MoodTextToIndex(""), RELAXED);
}

TEST(MoodSurvey, FindsMoodsOnThePlane) {
    EXPECT_EQ(MoodSurvey::CoordinatesOfMood(GLAD), (std::array{1, 3}));
    // COUNT is one past the last mood, so it has no place on the plane and yields -1 for both
    // coordinates.
    EXPECT_EQ(MoodSurvey::CoordinatesOfMood(COUNT), (std::array{-1, -1}));
}

}  // namespace
}  // namespace exercises
