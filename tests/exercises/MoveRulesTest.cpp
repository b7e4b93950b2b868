/*
 * Checks the arithmetic behind the movement exercises with plain numbers, without a scene or a
 * clock. The first tests cover the change of pace and the sectors of a turn, the next ones angles,
 * facing, circle sizes and the guide's speed. The last two fill a CompletenessGrid with quads and
 * count the cells that are left.
 */
#include <gtest/gtest.h>

#include "exercises/move/MoveRules.h"

namespace exercises {
namespace {

TEST(MoveRules, APaceStepIsAQuarterOfTheRangeAndStartsOnlyShortOfItsEnd) {
    // With a range of 4 to 8 a step is 1. A rise from 1 to 1.11 slows the pace, while one to 1.1
    // exactly does not and shortens it, as does a single ratio. The end is tested before the step
    // and not after it, so 7.5 may go on to 8.5, but 8 has no further step.
    const struct {
        std::vector<float> ratios;
        float current;
        std::optional<float> target;
        bool slower;
    } cases[] = {
        {{1, 1.11f}, 4, 5, true},   {{1, 1.1f}, 5, 4, false},   {{1, 1}, 4, {}, false},
        {{1, 2}, 8, {}, false},     {{1, 2}, 7.5f, 8.5f, true}, {{2, 1}, 4.5f, 3.5f, false},
        {{1, 2, 2.3f}, 6, 7, true}, {{1}, 6, 5, false},
    };
    for (const auto& each : cases) {
        const std::optional<PaceStep> step = NextPace(each.ratios, each.current, 4, 8);
        ASSERT_EQ(step.has_value(), each.target.has_value()) << each.current;
        if (!step) continue;
        EXPECT_FLOAT_EQ(step->target, *each.target);
        EXPECT_EQ(step->slower, each.slower);
    }
}

TEST(MoveRules, FourStepsFromOneEndReachTheOther) {
    float pace = 4;
    std::vector<float> ratios{1};
    for (int i = 0; i < 4; ++i) {
        // Each ratio is a fifth above the one before, so each round asks for a slower pace: 4, 5,
        // 6, 7, 8.
        ratios.push_back(ratios.back() * 1.2f);
        pace = NextPace(ratios, pace, 4, 8)->target;
    }
    EXPECT_FLOAT_EQ(pace, 8);
    EXPECT_FALSE(NextPace(ratios, pace, 4, 8));
}

TEST(MoveRules, SectorsStartADegreeOnFromAnEvenShare) {
    // An even share is 90 degrees and each start lies one degree further, at multiples of 91. The
    // last sector is therefore the shortest, from 273 to 360.
    EXPECT_EQ(CheckPointAngles(4), (std::vector<float>{0, 91, 182, 273}));
    const std::vector<float> angles = CheckPointAngles(4);
    // A start belongs to its own sector, so 90.9 is still in 0 and 91 is in 1. An angle past the
    // full circle, such as 400, stays in the last sector.
    const std::pair<float, int> cases[] = {{0, 0},   {90.9f, 0}, {91, 1},     {181.9f, 1}, {182, 2},
                                           {272, 2}, {273, 3},   {359.9f, 3}, {400, 3}};
    for (const auto& [angle, sector] : cases) EXPECT_EQ(DetermineSectorIndex(angles, angle), sector) << angle;
    EXPECT_EQ(DetermineSectorIndex({}, 120), 0);
}

TEST(MoveRules, TheNextSectorEitherWayGivesTheDirection) {
    // Sectors wrap round, so 3 to 0 counts as a step forward. A jump of two out of four could have
    // gone either way and gives 0, like no move at all.
    const struct {
        int last, current, direction;
    } cases[] = {{0, 1, 1}, {3, 0, 1}, {1, 0, -1}, {0, 3, -1}, {0, 2, 0}, {2, 2, 0}, {1, 3, 0}};
    for (const auto& each : cases)
        EXPECT_EQ(TurnDirection(each.last, each.current, 4), each.direction)
            << each.last << " " << each.current;
}

TEST(MoveRules, AnglesRunAnticlockwiseFromTheRight) {
    const std::pair<Vec2, float> cases[] = {
        {{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1}, 315}};
    for (const auto& [to, angle] : cases)
        EXPECT_FLOAT_EQ(AngleBetweenVector2({2, 3}, Vec2{2, 3} + to), angle);
    EXPECT_FLOAT_EQ(DistanceBetweenVector2({0, 0}, {3, 4}), 5);
}

TEST(MoveRules, AnAnimalTurnsTheShortWayUnlessItIsKeptTurningOneWay) {
    // The heading is the angle to the target less 90, as the sprite faces up. The result continues
    // from the current angle instead of being wrapped: from 200 to a heading of -90 the short way
    // is +70, giving 270. If the short way runs against rotateDir, the animal turns 45 degrees in
    // the permitted direction instead, so 10 becomes -35 or 55.
    const struct {
        Vec2 target;
        float current;
        int rotateDir;
        float facing;
    } cases[] = {
        // From (0, 0), with the sprite facing up.
        {{0, 1}, 0, 0, 0},      {{1, 0}, 0, 0, -90},   {{-1, 0}, 0, 0, 90},
        {{0, -1}, 0, 0, -180},  {{1, 0}, 200, 0, 270}, {{1, 0}, 10, -1, -90},
        {{-1, 0}, 10, -1, -35}, {{1, 0}, 10, 1, 55},   {{-1, 0}, 10, 1, 90},
    };
    for (const auto& each : cases) {
        EXPECT_FLOAT_EQ(FacingAngle({0, 0}, each.target, each.current, each.rotateDir), each.facing)
            << each.target.x << " " << each.target.y << " " << each.current << " " << each.rotateDir;
    }
    EXPECT_FLOAT_EQ(ShortestTurn(350, 10), 20);
    EXPECT_FLOAT_EQ(ShortestTurn(10, 350), -20);
    EXPECT_FLOAT_EQ(ShortestTurn(0, -270), 90);
}

TEST(MoveRules, TheCircleGrowsWithinItsSizesOrWithoutBound) {
    // A progress of 0.5 lies halfway from 1 to 2.5, and progress outside 0 to 1 is held at the
    // ends. The unbounded variant has no such limit: 2 x (0.7 + 5) = 11.4.
    EXPECT_FLOAT_EQ(CircleScale(1, 2.5f, 0.5f), 1.75f);
    EXPECT_FLOAT_EQ(CircleScale(1, 2.5f, 3), 2.5f);
    EXPECT_FLOAT_EQ(CircleScale(1, 2.5f, -1), 1);
    EXPECT_FLOAT_EQ(CircleUnliScale(1, 0), 0.7f);
    EXPECT_FLOAT_EQ(CircleUnliScale(2, 5), 11.4f);
}

TEST(MoveRules, TheGuideTurnsMidwayBetweenTheFastestAndSlowestAcceptedPace) {
    // At 4 s a turn with an allowance of 1 the fish accepts 4 to 8 s: 90 and 45 degrees a second.
    EXPECT_FLOAT_EQ(SpinSpeed(1, 4, 1), 67.5f);
    EXPECT_FLOAT_EQ(SpinSpeed(-1, 4, 1), -67.5f);
    // Twelve dots take 30 degrees each. Angles are wrapped first, so -1 counts as 359 and 725 as
    // 5.
    const std::pair<float, int> dots[] = {{0, 0}, {29.9f, 0}, {30, 1}, {359, 11}, {-1, 11}, {725, 0}};
    for (const auto& [angle, dot] : dots) EXPECT_EQ(GuideDotIndex(angle, 12), dot) << angle;
}

TEST(CompletenessGrid, ALayerIsCompleteWithThirtyCellsLeftButNotThirtyOne) {
    CompletenessGrid grid;
    // The grid has 10 by 10 cells. The quad ends at 0.75, inside row 7, and that row is not
    // marked, so rows 0 to 6 are done and 30 cells remain.
    grid.Mark({0, 0}, {1, 0.75f});
    EXPECT_EQ(grid.CountIncomplete(), 30);
    EXPECT_TRUE(grid.IsComplete());

    CompletenessGrid shortOfIt;
    shortOfIt.Mark({0, 0}, {1, 0.65f});
    // The first quad fills six rows. This one adds columns 0 to 8 of row 6, which makes 69 cells
    // and leaves 31.
    shortOfIt.Mark({0, 0.65f}, {0.95f, 0.1f});
    EXPECT_EQ(shortOfIt.CountIncomplete(), 31);
    EXPECT_FALSE(shortOfIt.IsComplete());
}

TEST(CompletenessGrid, MarksTheCellsThatAQuadStartsInUpToBeforeItsEndWithinThePicture) {
    CompletenessGrid grid;
    grid.Mark({0.15f, 0.25f}, {0.2f, 0.1f});
    EXPECT_EQ(grid.CountIncomplete(), 98);
    EXPECT_TRUE(grid.IsDone(1, 2));
    EXPECT_TRUE(grid.IsDone(2, 2));
    EXPECT_FALSE(grid.IsDone(3, 2));
    EXPECT_FALSE(grid.IsDone(1, 3));

    // The parts outside the picture are cut off: columns -5 to 1 become 0 and 1, and only row 9 is
    // left of the height.
    grid.Mark({-0.5f, 0.95f}, {0.75f, 3});
    EXPECT_TRUE(grid.IsDone(0, 9));
    EXPECT_TRUE(grid.IsDone(1, 9));
    EXPECT_FALSE(grid.IsDone(2, 9));
    EXPECT_EQ(grid.CountIncomplete(), 96);
    // With an argument of 30 the count is only required to exceed 30, not to be the full 100.
    EXPECT_GT(CompletenessGrid().CountIncomplete(30), 30);
}

}  // namespace
}  // namespace exercises
