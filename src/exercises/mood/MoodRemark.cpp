/*
 * Picks the remark on a change of mood by comparing two sub-mood numbers, where the lower one is
 * better. Equal numbers are settled first, and the rest goes to one helper for worse and one for
 * better moods. The worse case goes by the numbers alone, while the better case measures the move
 * on MoodSurvey's plane.
 */
#include "exercises/mood/MoodRemark.h"

#include <algorithm>

#include "exercises/mood/MoodSurvey.h"

namespace exercises {
namespace {

using Icon = MoodRemark::Icon;

int MainMoodOf(int subMood) {
    // Whole division: ALERT is 7, and 7 / 4 gives 1, HAPPY. It needs a mood from 0 up, as -1 would
    // also give 0.
    return subMood / MoodSurvey::CHOICES;
}

MoodRemark RemarkOnWorse(int pre, int post) {
    // This has to come before the steps are counted: from 3 to 4 is a single step, but it crosses
    // from CALM to HAPPY. Below this line steps is 1, 2 or 3.
    if (MainMoodOf(pre) != MainMoodOf(post)) {
        return {"MoodRemark_TryHarder", "MoodRemarkDesc_MoodWorsened", Icon::Negative};
    }
    const int steps = post - pre;
    // The second and third sub-mood of each main mood are a special pair: the higher number lies
    // one row further up the plane. GLAD (1) is in row 1 and SLEEPY (2) in row 0, so this step is
    // more relaxed.
    if (steps == 1 && pre % MoodSurvey::CHOICES == 1) {
        return {"MoodRemark_GoodJob", "MoodRemarkDesc_MoreRelaxed", Icon::Negative};
    }
    const char* description = steps == 1   ? "MoodRemarkDesc_LessRelaxed"
                              : steps == 2 ? "MoodRemarkDesc_LessPositive"
                                           : "MoodRemarkDesc_LessRelaxedLessPositive";
    return {"MoodRemark_ThatsAlright", description, Icon::Negative};
}

MoodRemark RemarkOnBetter(int pre, int post) {
    if (MainMoodOf(pre) == MoodSurvey::ANGRY && MainMoodOf(post) == MoodSurvey::CALM) {
        return {"MoodRemark_Congratulations", "MoodRemarkDesc_MoodDrasticallyImproved", Icon::Positive};
    }
    const auto [rowPre, columnPre] = MoodSurvey::CoordinatesOfMood(pre);
    const auto [rowPost, columnPost] = MoodSurvey::CoordinatesOfMood(post);
    // Every better mood lies higher up or further right, so at least one of the two is positive.
    const int calmer = std::max(rowPre - rowPost, 0);
    // From WORRIED (row 1, column 1) to RELAXED (row 0, column 3), calmer is 1 and happier 2, so
    // "MuchHappier" wins. This one may be negative: EXCITED to SLEEPY gives -1 against 3 for
    // calmer.
    const int happier = columnPost - columnPre;
    const char* description = happier > calmer    ? "MoodRemarkDesc_MuchHappier"
                              : happier == calmer ? "MoodRemarkDesc_MoreRelaxedMuchHappier"
                                                  : "MoodRemarkDesc_MoreRelaxed";
    return {"MoodRemark_GoodJob", description, Icon::Positive};
}

}  // namespace

MoodRemark SelectMoodRemark(int pre, int post) {
    if (post == pre) return {"MoodRemark_ThatsAlright", "MoodRemarkDesc_MoodNotChanged", Icon::Hidden};
    return post > pre ? RemarkOnWorse(pre, post) : RemarkOnBetter(pre, post);
}

}  // namespace exercises
