/*
 * Sets up and runs a Move session: it hands the chosen scene to the circle, fades in the circle
 * and then the creature, and adjusts the pace of the circling. In an adaptive session a background
 * task stores an average ratio for each period and compares the averages. A change of pace goes
 * through StepPace, which starts the easing, shows a remark and vibrates the phone. The circle
 * holds the current pace, and the tasks here write to it directly.
 */
#include "exercises/move/Exercise_Move_MovePlayer.h"

#include "engine/Input.h"
#include "engine/world/Camera.h"
#include "exercises/move/Exercise_Move_CircularMovingObj.h"
#include "exercises/move/MoveRules.h"
#include "exercises/move/ScreenPoints.h"
#include "exercises/move/SpriteAlpha.h"
#include "exercises/session/ExerciseMenu.h"
#include "exercises/session/InstructionManager.h"
#include "exercises/session/RatioTrend.h"
#include "exercises/session/Remark.h"
#include "exercises/session/StagedExercise.h"
#include "foundation/android/AndroidVibrator.h"

namespace exercises {
namespace {

/// What the phone gives when it is asked for a vibration and nothing more.
constexpr std::int64_t DEFAULT_VIBRATION_MS = 400;
constexpr float PACE_CHANGE_SPEED = 0.33f;
constexpr float SLOWDOWN_BLINK_SPEED = 4;
constexpr float SPEEDUP_BLINK_SPEED = 2;
constexpr float HINT_FADE_SPEED = 2;
/// How long the radar line goes on showing the earlier pace.
constexpr float RADAR_SECONDS = 7;

/// Every sprite below the object comes in over a second.
Task FadeInActivate(Ref<Object> object) {
    // The sprites are made transparent before the object is switched on, or they could show at
    // full strength for a moment.
    SetSpriteAlphaBelow(*object, 0);
    object->SetActive(true);
    for (float t = 0; t < 1; t += FrameTime()) {
        SetSpriteAlphaBelow(*object, t);
        co_await NextFrame();
    }
    // The loop ends before it has drawn a full alpha, so the last value is set by hand.
    SetSpriteAlphaBelow(*object, 1);
}

Vec2 WorldToCanvas(Vec2 world) {
    return ScreenToCanvas(Camera::Main()->WorldToScreen(world));
}

}  // namespace

void Exercise_Move_MovePlayer::SetMovePlayer(const Animal& chosenAnimal) {
    animal = chosenAnimal;
    Exercise_Move_CircularMovingObj& circle = *circularMovingObj;
    circle.animalID = animal.animalID;
    // Both paces start out equal, so the radar line and the graphic turn alike until the first
    // change.
    circle.minSecondsPerRev = circle.radarLineMinSecondsPerRev = animal.initialMinSecondsPerRev;
    circle.imageUnder->sprite = animal.bgUnderSprite;
    circle.imageToErase->sprite = animal.bgInitialSprite;
    for (const Ref<Object>& extra : animal.extraObjectsToActivate) extra->SetActive(true);
    extraObjsToDeact = animal.extraObjectsToActivate;
    animalObj = animal.animalObj;
    // Ratios of an earlier session must not be compared with those of this one.
    periodicRatios.clear();
    initialMinSecondsPerRev = animal.initialMinSecondsPerRev;
    finalMinSecondsPerRev = animal.finalMinSecondsPerRev;
    // The exercise number counts from one, so the animal with value 0 is exercise 1.
    Set({.name = {.method = "Move",
                  .titleKey = animal.exerciseTitle_MessageKey,
                  .exerciseNumber = static_cast<int>(animal.animalID) + 1},
         .preSessionInstructionText = animal.preSessionInstructionText,
         .postSessionInstructionText = animal.postSessionInstructionText,
         .framesClosingScript = false});
}

void Exercise_Move_MovePlayer::OnFrame() {
    SessionPlayer::OnFrame();
    if (IsPlaying()) ReadDeveloperKeys();
}

void Exercise_Move_MovePlayer::ReadDeveloperKeys() {
    if (Input().WasKeyPressed(Key::Y)) SkipToEnd();
    if (Input().WasKeyPressed(Key::U)) {
        const float current = circularMovingObj->minSecondsPerRev;
        // Takes one step towards the faster pace without touching the stored ratios.
        StepPace(FasterPace(current, initialMinSecondsPerRev, finalMinSecondsPerRev).target, false);
    }
}

void Exercise_Move_MovePlayer::OnSessionStart() {
    Start(FadeInActivate(circularMovingObj->Owner()));
    // The creature is brought in by the callback of the first instruction, so the user meets the
    // circle first.
    InstructionManager::instance->ShowInstructions(
        animal.sessionInstructionText_touchCircle, [this](Object*) { startShowAnimal(); }, false, false);
    if (exercise->IsAdaptive()) Restart(adaptiveTask, RunAdaptiveSpeed());
}

void Exercise_Move_MovePlayer::startShowAnimal() {
    // The callback can arrive when the session is already over or stopped, and the creature must
    // not appear then.
    if (!IsDuringSession() || CurrentState() == State::STOPPED) return;
    Start(FadeInActivate(animalObj));
    InstructionManager::instance->ShowInstructions(animal.sessionInstructionText_animal, {}, false, false);
}

void Exercise_Move_MovePlayer::OnStopped() {
    // The adaptive task loops without an end of its own, so it has to be stopped here.
    adaptiveTask.Stop();
    for (const Ref<Object>& extra : extraObjsToDeact) {
        if (extra) extra->SetActive(false);
    }
}

/// The first period takes in the ratios of the opening script too.
Task Exercise_Move_MovePlayer::RunAdaptiveSpeed() {
    float t = 0;
    while (true) {
        co_await NextFrame();
        // Time in which the session is not playing does not count towards the period.
        if (!IsPlaying()) continue;
        t += FrameTime();
        if (t < PERIOD_SECONDS) continue;
        // The overshoot is carried into the next period instead of being dropped, so the periods
        // do not drift with the frame rate.
        t -= PERIOD_SECONDS;
        // The average is taken before storing starts again for the next period.
        periodicRatios.push_back(exercise->GetRatioAverage());
        exercise->StartStoringRatios();
        // A comparison needs two periods, so the pace cannot change after the first.
        if (periodicRatios.size() >= 2) CompareRatios();
    }
}

// The result tells whether the ratios have risen, not whether the pace was changed: when NextPace
// offers no step, the pace stays as it is and the answer is still given.
bool Exercise_Move_MovePlayer::CompareRatios() {
    const float current = circularMovingObj->minSecondsPerRev;
    const std::optional<PaceStep> step =
        NextPace(periodicRatios, current, initialMinSecondsPerRev, finalMinSecondsPerRev);
    if (step) StepPace(step->target, step->slower);
    return HasRisen(periodicRatios);
}

void Exercise_Move_MovePlayer::StepPace(float target, bool slower) {
    LerpSpeedChange(target);
    // The remark must be chosen before the feedback is shown, which reads it from this field.
    beatChangeRemark = slower ? beatDecreasedRemark : beatIncreasedRemark;
    ShowBeatChangeVisualFeedback();
}

void Exercise_Move_MovePlayer::LerpSpeedChange(float lerpInto) {
    Start(ChangeSpeed(lerpInto));
}

void Exercise_Move_MovePlayer::ShowBeatChangeVisualFeedback() {
    Start(ShowRemark(beatChangeRemark));
    foundation::AndroidVibrator::Vibrate(DEFAULT_VIBRATION_MS);
}

void Exercise_Move_MovePlayer::PlaceHint(const AlphaGroup& hint) {
    const Exercise_Move_CircularMovingObj& circle = *circularMovingObj;
    const Vec2 top = circle.topAnchor->Transform().WorldPosition();
    // The hint hangs on the circle's top, but moves to the bottom when the top is too high up for
    // it to be seen.
    const Vec2 anchor =
        top.y >= SPEED_FEEDBACK_OFFSCREEN_Y ? circle.bottomAnchor->Transform().WorldPosition() : top;
    circularMovingObjCanvas->Transform().SetWorldPosition(WorldToCanvas(anchor));
    hint.Owner().InvalidateLayout();
}

/// The pace eases to its new value over about three seconds under a blinking hint, while the radar line goes
/// on at the old pace for a while, for the difference to be seen.
Task Exercise_Move_MovePlayer::ChangeSpeed(float target) {
    Exercise_Move_CircularMovingObj& circle = *circularMovingObj;
    const float start = circle.minSecondsPerRev;
    // Holds the radar line at the old pace while the circle's own pace moves away from it.
    circle.radarLineMinSecondsPerRev = start;
    // The pace is in seconds per turn, so a larger target means slower circling.
    const bool slower = target > start;
    AlphaGroup& hint = slower ? *slowdownHint : *speedupHint;
    float blinkSpeed = slower ? SLOWDOWN_BLINK_SPEED : SPEEDUP_BLINK_SPEED;
    hint.SetAlpha(0);
    hint.Owner().SetActive(true);
    circle.radarLineGraphic->color = hint.Owner().FindBelow<Label>()->color;
    circle.radarLine->SetActive(true);

    for (float t = 0; t < 1; t += PACE_CHANGE_SPEED * FrameTime()) {
        PlaceHint(hint);
        circle.minSecondsPerRev = start + (target - start) * Clamp01(t);
        // The alpha swings between 0 and 1 and turns round at either end. The slowdown hint takes
        // about a quarter of a second each way, the speedup hint about half a second.
        const float alpha = hint.Alpha() + blinkSpeed * FrameTime();
        if (alpha >= 1 || alpha <= 0) blinkSpeed = -blinkSpeed;
        hint.SetAlpha(Clamp01(alpha));
        co_await NextFrame();
    }
    // The last step of the loop falls short of the target, so the exact value is set here.
    circle.minSecondsPerRev = target;
    // The blinking can stop at any alpha; the hint fades from there, within about half a second.
    while (hint.Alpha() > 0) {
        PlaceHint(hint);
        hint.SetAlpha(Clamp01(hint.Alpha() - HINT_FADE_SPEED * FrameTime()));
        co_await NextFrame();
    }
    hint.Owner().SetActive(false);
    co_await Seconds(RADAR_SECONDS);
    circle.radarLine->SetActive(false);
    // Lined up with the graphic and given the same pace, the hidden line keeps turning with it, so
    // the next change starts with the two together.
    circle.radarLine->Transform().SetRotation(circle.objectGraphic->Transform().Rotation());
    circle.radarLineMinSecondsPerRev = circle.minSecondsPerRev;
}

}  // namespace exercises
