/*
 * Supplies the Move game's numbers through plain functions without shared state, and a ten by ten
 * grid that remembers what has been erased. The sector functions form a chain: CheckPointAngles
 * lays out the starts, DetermineSectorIndex places an angle among them, and TurnDirection compares
 * two such indices. Angles are in degrees; FacingAngle counts from up, whereas AngleBetweenVector2
 * counts from +x.
 */
#include "exercises/move/MoveRules.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "exercises/session/RatioTrend.h"

namespace exercises {
namespace {

constexpr float PACE_SHARE = 0.25f;

// Truncates, then clamps to 0 to 10, so that a bound can be ten and serve as an exclusive end:
// 0.37 gives 3 and 1.2 gives 10.
int CellBound(float fraction) {
    return std::clamp(static_cast<int>(CompletenessGrid::CELLS * fraction), 0, CompletenessGrid::CELLS);
}

}  // namespace

std::optional<PaceStep> NextPace(std::span<const float> periodicRatios, float current, float initial,
                                 float final) {
    if (HasRisen(periodicRatios)) {
        if (current >= final) return std::nullopt;
        // With 4 as initial and 8 as final the step is 1, so 7.5 goes to 8.5, and the next rise
        // finds it past the end and returns nothing.
        return PaceStep{current + PACE_SHARE * (final - initial), true};
    }
    if (current <= initial) return std::nullopt;
    return FasterPace(current, initial, final);
}

PaceStep FasterPace(float current, float initial, float final) {
    return {current - PACE_SHARE * (final - initial), false};
}

std::vector<float> CheckPointAngles(int segments) {
    std::vector<float> angles;
    // Eight segments start at 0, 46, 92 and so on to 322, which leaves the last one 38 degrees
    // wide.
    for (int i = 0; i < segments; ++i) angles.push_back(360.0f / static_cast<float>(segments) * i + i);
    return angles;
}

int DetermineSectorIndex(std::span<const float> angles, float angle) {
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        if (angle < angles[i + 1]) return static_cast<int>(i);
    }
    return angles.empty() ? 0 : static_cast<int>(angles.size()) - 1;
}

int TurnDirection(int last, int current, int segments) {
    const int difference = current - last;
    // The second test catches the wrap: of 8 sectors, 7 to 0 differs by -7, which is 1 - 8 and
    // still counts as forward.
    if (difference == 1 || difference == 1 - segments) return 1;
    if (difference == -1 || difference == segments - 1) return -1;
    return 0;
}

float AngleBetweenVector2(Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    const float degrees = glm::degrees(std::atan2(line.y, line.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

float DistanceBetweenVector2(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

float ShortestTurn(float from, float to) {
    const float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) return turn - 360;
    if (turn < -180) return turn + 360;
    return turn;
}

float FacingAngle(Vec2 position, Vec2 target, float currentAngle, int rotateDir) {
    const Vec2 line = target - position;
    float angle = glm::degrees(std::atan2(line.y, line.x)) - 90;
    if (rotateDir == -1 && angle > currentAngle) return currentAngle - 45;
    if (rotateDir == 1 && angle < currentAngle) return currentAngle + 45;
    if (rotateDir != 0) return angle;
    if (angle < 0) angle += 360;
    // A target due right gives -90, lifted to 270; from a current angle of 10 that is 260 away, so
    // it becomes -90 again, a turn of 100.
    if (std::abs(angle - currentAngle) >= 180) angle -= 360;
    return angle;
}

float CircleScale(float minSize, float maxSize, float resizePercentage) {
    return minSize + (maxSize - minSize) * std::clamp(resizePercentage, 0.0f, 1.0f);
}

float CircleUnliScale(float minSize, float resizePercentage) {
    return minSize * (resizePercentage + 0.7f);
}

float SpinSpeed(int spinDir, float minSecondsPerRev, float secondsPerRevAllowance) {
    const float p = minSecondsPerRev;
    return static_cast<float>(spinDir) * 0.5f * 360 * (1 / p + 1 / (p * (1 + secondsPerRevAllowance)));
}

int GuideDotIndex(float angle, int dotCount) {
    if (dotCount <= 0) return 0;
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0) wrapped += 360;
    const int share = 360 / dotCount;
    // Whole-number shares can leave a rest: with 7 dots a share is 51, so 359 lands on 7 and is
    // clamped to 6.
    return std::clamp(static_cast<int>(wrapped / static_cast<float>(share)), 0, dotCount - 1);
}

void CompletenessGrid::Mark(Vec2 min, Vec2 size) {
    const int firstColumn = CellBound(min.x), endColumn = CellBound(min.x + size.x);
    const int firstRow = CellBound(min.y), endRow = CellBound(min.y + size.y);
    for (int column = firstColumn; column < endColumn; ++column) {
        for (int row = firstRow; row < endRow; ++row) done[column][row] = true;
    }
}

int CompletenessGrid::CountIncomplete(int limit) const {
    int count = 0;
    for (const auto& column : done) {
        count += static_cast<int>(std::ranges::count(column, false));
        // A blank grid with a limit of 30 returns 40 after its fourth column, so a result above
        // the limit tells no more than that it was passed.
        if (count > limit) return count;
    }
    return count;
}

}  // namespace exercises
