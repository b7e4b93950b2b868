#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/Basics.h"

/// The arithmetic of the Move game: its pace rule, the sectors of the circle, the animal's heading and the
/// grid that tells how much of a picture has been uncovered.

namespace exercises {

using engine::Vec2;

/// A change of the minimum seconds per revolution, as the adaptive mode asks for it.
struct PaceStep {
    float target = 0;
    /// More seconds per revolution.
    bool slower = false;
};

/// After a period: a rise of more than a tenth in the last mean ratio slows the pace by a quarter of the
/// range from `initial` to `final`, and any other period quickens it; neither end is passed from, but neither
/// clamps the step. None when the pace already stands at the end that it would move towards.
std::optional<PaceStep> NextPace(std::span<const float> periodicRatios, float current, float initial,
                                 float final);
/// The step that quickens regardless of the ratios.
PaceStep FasterPace(float current, float initial, float final);

/// The angle at which each sector starts: each is a degree on from an even share of the circle.
std::vector<float> CheckPointAngles(int segments);
/// The first sector whose successor starts beyond the angle, or the last one. 0 when there are none.
int DetermineSectorIndex(std::span<const float> angles, float angle);
/// 1 when `current` is the sector after `last` counter-clockwise, -1 when it is the one before, else 0.
int TurnDirection(int last, int current, int segments);

/// Of the line from `from` to `to`, counter-clockwise from +x, in degrees from 0 to 360.
float AngleBetweenVector2(Vec2 from, Vec2 to);
float DistanceBetweenVector2(Vec2 a, Vec2 b);
/// The shortest turn from one angle to another, in degrees from -180 to 180.
float ShortestTurn(float from, float to);
/// Where an animal at `position` whose sprite faces up and stands at `currentAngle` should turn to reach
/// `target`. `rotateDir` 1 or -1 keeps it turning one way, 0 takes the shorter way.
float FacingAngle(Vec2 position, Vec2 target, float currentAngle, int rotateDir);

/// The circle's uniform scale: between `minSize` and `maxSize`, or growing without a bound.
float CircleScale(float minSize, float maxSize, float resizePercentage);
float CircleUnliScale(float minSize, float resizePercentage);
/// Degrees per second: midway between the fastest and the slowest pace that the fish accepts.
float SpinSpeed(int spinDir, float minSecondsPerRev, float secondsPerRevAllowance);
/// The guide dot that lies under a graphic turned by `angle` degrees.
int GuideDotIndex(float angle, int dotCount);

/// Which tenths of a picture the eraser has passed over, by column and then row.
class CompletenessGrid {
public:
    static constexpr int CELLS = 10;
    static constexpr int MAX_INCOMPLETE_ALLOWED = 30;

    /// Marks the cells whose corner lies within the quad, in the picture's space from 0 to 1.
    void Mark(Vec2 min, Vec2 size);
    /// Stops counting past `limit`.
    int CountIncomplete(int limit = CELLS * CELLS) const;
    bool IsComplete() const { return CountIncomplete(MAX_INCOMPLETE_ALLOWED) <= MAX_INCOMPLETE_ALLOWED; }
    bool IsDone(int column, int row) const { return done[column][row]; }

private:
    std::array<std::array<bool, CELLS>, CELLS> done{};
};

}  // namespace exercises
