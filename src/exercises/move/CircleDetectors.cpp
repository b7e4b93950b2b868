/*
 * Reads the finger in three ways, each a task that runs while the pointer is down. DrawTouch
 * places the circle under the finger and goes on as Nudge, which rewards time spent inside the
 * circle. CircularMotion follows the finger from sector to sector and rewards full turns. All of
 * them share isFingerOn, which keeps the touch signals to changes, and isCorrectAction, and they
 * report through OnCircleSuccess and OnCircleFail. Their successes also test whether the top
 * picture has been rubbed off.
 */
#include <algorithm>

#include "audio/channels/SFXManager.h"
#include "engine/Input.h"
#include "exercises/move/Exercise_Move_CircularMovingObj.h"
#include "exercises/move/Exercise_Move_MaskCamera.h"
#include "exercises/move/MoveRules.h"
#include "foundation/android/AndroidVibrator.h"

/// How each of the three scenes reads the finger.

namespace exercises {
namespace {

constexpr std::int64_t TOUCH_VIBRATION_MS = 100;

void Chime(SFX sound) {
    SFXManager::instance->playSFX(sound, true, true);
}

void Signal(SFX sound) {
    Chime(sound);
    foundation::AndroidVibrator::Vibrate(TOUCH_VIBRATION_MS);
}

/// A finger that lifts is not kept waiting for the next look.
Task UntilReleasedOr(float seconds) {
    for (float t = 0; t < seconds && Input().IsPointerDown(); t += FrameTime()) co_await NextFrame();
}

}  // namespace

void Exercise_Move_CircularMovingObj::Enter() {
    if (!isFingerOn) Signal(SFX::AUDIO_FEEDBACK_BREATHEIN_SFX5);
    isFingerOn = isCorrectAction = true;
}

void Exercise_Move_CircularMovingObj::Leave() {
    if (isFingerOn) Signal(SFX::AUDIO_FEEDBACK_BREATHEOUT_SFX6);
    isFingerOn = false;
    // Raised only on the change from right to wrong, so the calls that follow on each frame
    // outside the circle stay silent.
    if (isCorrectAction) OnCircleFail.Raise();
    isCorrectAction = false;
}

/// One second inside is one success, and the first comes at once.
void Exercise_Move_CircularMovingObj::CheckInside(float& successClock) {
    currentFingerLoc = Finger();
    if (DistanceBetweenVector2(currentFingerLoc, Centre()) > TouchRadius()) return Leave();
    Enter();
    successClock += FrameTime();
    if (successClock < 1) return;
    // Leaving the circle does not reset the clock: after 0.6 seconds inside and a break, another
    // 0.4 are enough.
    successClock = 0;
    OnCircleSuccess.Raise();
    ShowLoopVisualFeedback();
    TestMask();
}

Task Exercise_Move_CircularMovingObj::DrawTouch() {
    // A touch starts as not yet correct, so it cannot raise a failure before the finger has been
    // inside.
    isCorrectAction = false;
    curResizeSpeed = resizeSpeed;
    Transform().SetPosition(Finger());
    offscreen = false;
    t_resizespeeddecay = 0;
    co_await Nudge();
}

/// While the finger is down; the circle follows it by itself.
Task Exercise_Move_CircularMovingObj::Nudge() {
    // Starts full, so the first frame inside already counts as a success.
    float successClock = 1;
    while (Input().IsPointerDown()) {
        CheckInside(successClock);
        co_await NextFrame();
    }
    Leave();
}

void Exercise_Move_CircularMovingObj::ReleaseFish() {
    if (isFingerOn) {
        Signal(SFX::AUDIO_FEEDBACK_BREATHEOUT_SFX6);
        CompressGuides();
    }
    isFingerOn = false;
    // Only a finger that has completed a turn can fail, as OnCircleSuccess is not raised before
    // that.
    if (loopsMade > 0) OnCircleFail.Raise();
    loopsMade = 0;
    isCorrectAction = false;
}

void Exercise_Move_CircularMovingObj::LoseFish() {
    ReleaseFish();
    turnDir = 0;
}

// Each pass of the outer loop judges one step between sectors. The first pass only learns where
// the finger is, the next ones find the direction from a change of sector, and after that each
// step has to lead to the neighbour on that side. A wrong or late step clears the direction, and
// the search starts again from the current sector.
Task Exercise_Move_CircularMovingObj::CircularMotion() {
    const int segments = checkPointSegments;
    int lastSector = -1;
    turnDir = 0;
    loopsMade = 0;
    isCorrectAction = false;
    while (Input().IsPointerDown()) {
        const Vec2 pivot = Centre();
        currentFingerLoc = Finger();
        if (DistanceBetweenVector2(pivot, currentFingerLoc) > FishRadius()) {
            LoseFish();
            lastSector = -1;
            co_await NextFrame();
            continue;
        }
        if (!isFingerOn) {
            Signal(SFX::AUDIO_FEEDBACK_BREATHEIN_SFX5);
            ExpandGuides();
        }
        isFingerOn = true;

        // The finger has this long to reach the next sector, unless it leaves the sector for another one.
        bool stepFlag = false;
        // With an allowance of 2, 4 seconds per revolution and 8 sectors, the finger has 1 second
        // for each step.
        for (float t = 0; t < secondsPerRevAllowance * minSecondsPerRev / segments; t += FrameTime()) {
            if (!Input().IsPointerDown()) break;
            currentFingerLoc = Finger();
            currentAngle = AngleBetweenVector2(pivot, currentFingerLoc);
            checkPointIndex = DetermineSectorIndex(currentAngle);
            if (turnDir == 0) {
                loopsMade = 0;
                ResetCheckpointSwitches();
                isCorrectAction = false;
                // A direction takes two sectors to compare, and -1 means that none has been seen
                // since the touch began or left the ring.
                if (lastSector != -1) turnDir = TurnDirection(lastSector, checkPointIndex, segments);
                if (turnDir == 0) {
                    co_await NextFrame();
                    continue;
                }
                stepFlag = true;
                break;
            }
            // Adding segments keeps the remainder from going negative: from sector 0 of 8, turning
            // by -1, (0 - 1 + 8) % 8 is 7.
            const int expected = (lastSector + turnDir + segments) % segments;
            if (checkPointIndex == expected) {
                stepFlag = true;
                break;
            }
            if (checkPointIndex != lastSector) break;
            co_await NextFrame();
        }
        // A finger that lifts is the release's to judge.
        if (!Input().IsPointerDown()) break;
        isCorrectAction = stepFlag;
        if (stepFlag) {
            Mark();
        } else {
            turnDir = 0;
            if (loopsMade > 0) OnCircleFail.Raise();
        }
        lastSector = checkPointIndex;
        co_await UntilReleasedOr(minSecondsPerRev / static_cast<float>(segments));
    }
    ReleaseFish();
}

void Exercise_Move_CircularMovingObj::Mark() {
    checkPointSwitches.at(checkPointIndex) = true;
    if (!AllCheckpointSwitchesOn()) return;
    // Success is raised for the first full turn only. Later ones show the feedback and test the
    // mask, until loopsMade is set back to 0.
    if (loopsMade++ == 0) OnCircleSuccess.Raise();
    ShowLoopVisualFeedback();
    ResetCheckpointSwitches();
    TestMask();
}

void Exercise_Move_CircularMovingObj::TestMask() {
    if (!maskCamera->LayerCompleted()) return;
    LogDebug("COMPLETED LAYER");
    // A swap takes about a second and clears the mask only near its end, so the layer can still
    // count as completed meanwhile.
    if (!swapping) SwapBGs();
}

}  // namespace exercises
