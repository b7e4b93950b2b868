/*
 * Moves the animal of a Move scene through three behaviours: wandering, fleeing and following the
 * circle. Events from the circle, a press nearby or the end of a flight only set the wanted state
 * and a flag. The next OnFrame takes up the flag and starts the matching task in one shared slot,
 * so a single task steers at a time. Each task goes through FaceTowards for its movement and holds
 * still while the session is not live.
 */
#include "exercises/move/Exercise_Move_Animal.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/world/Camera.h"
#include "exercises/move/Exercise_Move_CircularMovingObj.h"
#include "exercises/move/Exercise_Move_MovePlayer.h"
#include "exercises/move/MoveRules.h"
#include "exercises/session/ExerciseMenu.h"

namespace exercises {
namespace {

constexpr float LEG_DONE = 0.95f;
constexpr float FLEE_LENGTH = 5;
constexpr float FLEE_REACHED = 0.5f;
constexpr float FLEE_SECONDS = 3;
constexpr float DOT_REACHED = 0.05f;
constexpr float FLEE_ANIMATION_SPEED = 2;

float AnimationSpeedOf(Exercise_Move_Animal::ANIMALSTATE state) {
    return state == Exercise_Move_Animal::ANIMALSTATE::FLEE ? FLEE_ANIMATION_SPEED : 1;
}

}  // namespace

void Exercise_Move_Animal::OnCreate() {
    targetObj = player->circularMovingObj;
    // Wander picks a curve at random and needs at least one. This one keeps the chosen speed
    // unchanged.
    if (wanderSpeedCurves.empty()) wanderSpeedCurves.push_back([](float) { return 1.0f; });
    targetObj->OnCircleSuccess.Add(*this, &Exercise_Move_Animal::StartFollowCircle);
    targetObj->OnCircleFail.Add(*this, &Exercise_Move_Animal::StopFollowCircle);
}

void Exercise_Move_Animal::OnEnable() {
    const bool isGrown = targetObj->CircleScale() > targetObj->minSize;
    ChangeAnimalState(isGrown ? ANIMALSTATE::FOLLOW : ANIMALSTATE::WANDER);
}

void Exercise_Move_Animal::OnDisable() {
    animalStateCallOnce = true;
}

void Exercise_Move_Animal::ChangeAnimalState(ANIMALSTATE state) {
    animalState = state;
    // Only leaves a request for OnFrame. Flee calls this from inside its own task, which would
    // otherwise have to replace itself while running.
    animalStateCallOnce = true;
}

void Exercise_Move_Animal::StopFollowCircle() {
    ChangeAnimalState(fleeOnCircleFail ? ANIMALSTATE::FLEE : ANIMALSTATE::WANDER);
}

bool Exercise_Move_Animal::IsLive() const {
    return player->IsPlaying() && !player->exerciseMenu->MenuPanelMode();
}

void Exercise_Move_Animal::OnFrame() {
    IsLive() ? ResumeAnimation() : PauseAnimation();
    if (IsLive() && Input().WasPointerPressed()) {
        const Vec2 press = Camera::Main()->ScreenToWorld(Input().PointerPosition());
        // Flee reads the stored point to know which way is away, so it is set together with the
        // state.
        if (DistanceBetweenVector2(press, Transform().WorldPosition()) <= FLEEDISTANCE) {
            curFingerLoc = press;
            ChangeAnimalState(ANIMALSTATE::FLEE);
        }
    }
    // The flag is cleared as it is read, so one request starts its task once, and a later request
    // for the same state starts it afresh.
    if (std::exchange(animalStateCallOnce, false)) EnterState();
}

void Exercise_Move_Animal::EnterState() {
    curAnimSpeed = AnimationSpeedOf(animalState);
    switch (animalState) {
        case ANIMALSTATE::WANDER: return Restart(stateTask, Wander());
        case ANIMALSTATE::FLEE: return Restart(stateTask, Flee());
        case ANIMALSTATE::FOLLOW: return Restart(stateTask, Follow());
    }
}

void Exercise_Move_Animal::PauseAnimation() {
    if (animator) animator->speed = 0;
}

void Exercise_Move_Animal::ResumeAnimation() {
    // The factor comes from EnterState, which runs later in the same frame, so a new state's
    // animation speed shows from the next frame on.
    if (animator) animator->speed = curAnimSpeed * animSpeedMul;
}

void Exercise_Move_Animal::FaceTowards(Vec2 target, float moveSpeed, int rotateDir) {
    curSpeed = moveSpeed;
    RectTransform& body = Transform();
    const float current = body.Rotation();
    // The body moves along its old heading first and turns afterwards, which bends its path into a
    // curve instead of a straight line to the target.
    const float wanted = FacingAngle(body.Position(), target, current, rotateDir);
    const float radians = glm::radians(current);
    // At a rotation of 0 degrees this points to (0, 1), and at 90 degrees to (-1, 0).
    const Vec2 up{-std::sin(radians), std::cos(radians)};
    // A step is at most one unit long, so a long frame cannot throw the animal across the scene.
    body.SetPosition(body.Position() + up * std::min(moveSpeed * FrameTime(), 1.0f));
    // Covers a share of the remaining turn equal to the frame time: with 90 degrees to go and 0.02
    // seconds, it turns by 1.8. The clamp prevents turning past the target after a frame of more
    // than a second.
    body.SetRotation(current + Clamp01(FrameTime()) * ShortestTurn(current, wanted));
}

void Exercise_Move_Animal::CheckIfSwitchAnimationAfter() {
    // Judges by the speed last given to FaceTowards. A curve below 1 can bring that under
    // minWanderSpeed while wandering.
    if (animator) animator->SetBool("SwimIdle", minWanderSpeed >= curSpeed);
}

Task Exercise_Move_Animal::Wander() {
    while (true) {
        const Vec2 start = Transform().Position();
        const Vec2 destination{RandomRange(SCREENRECT_LEFT, SCREENRECT_RIGHT),
                               RandomRange(SCREENRECT_BOT, SCREENRECT_TOP)};
        const float speed = RandomRange(minWanderSpeed, maxWanderSpeed);
        const Curve curve = wanderSpeedCurves.at(RandomIndex(static_cast<int>(wanderSpeedCurves.size())));
        // The lower bound keeps the division below from being by zero if the destination falls on
        // the start.
        const float length = std::max(DistanceBetweenVector2(start, destination), 1e-3f);
        for (float progress = 0; progress < LEG_DONE;
             progress = DistanceBetweenVector2(start, Transform().Position()) / length) {
            if (IsLive()) FaceTowards(destination, curve(progress) * speed, 0);
            co_await NextFrame();
        }
    }
}

Task Exercise_Move_Animal::Flee() {
    const Vec2 position = Transform().Position();
    const Vec2 away = position - curFingerLoc;
    // A press exactly on the animal gives no direction, and normalising a zero vector would spoil
    // the position, so it flees upwards.
    const Vec2 direction = glm::length(away) > 0 ? glm::normalize(away) : Vec2{0, 1};
    const Vec2 target = position + direction * FLEE_LENGTH;
    for (float t = 0;
         t < FLEE_SECONDS && DistanceBetweenVector2(Transform().Position(), target) > FLEE_REACHED;) {
        if (IsLive()) {
            FaceTowards(target, maxWanderSpeed, 0);
            // Time counts only while the session is live, so a pause does not use up the flight.
            t += FrameTime();
        }
        co_await NextFrame();
    }
    ChangeAnimalState(ANIMALSTATE::WANDER);
}

// Gives only the direction of a dot from the centre. Follow sets the distance itself, so the dots'
// own distance from the centre does not matter.
Vec2 Exercise_Move_Animal::DotDirection(int dot) const {
    const Vec2 line = targetObj->guideDots.at(dot)->Transform().WorldPosition() - targetObj->Centre();
    return glm::length(line) > 0 ? glm::normalize(line) : Vec2{1, 0};
}

/// Swims from dot to dot round the circle, the way the finger turns.
Task Exercise_Move_Animal::Follow() {
    const int dotCount = static_cast<int>(targetObj->guideDots.size());
    int dot = RandomIndex(dotCount);
    while (true) {
        // Worked out anew on each frame, because the circle can move or change its size while the
        // animal swims.
        const Vec2 target = targetObj->Centre() + DotDirection(dot) * targetObj->FishRadius();
        if (IsLive()) {
            const int spinDir = targetObj->SpinDir();
            FaceTowards(target, (minWanderSpeed + maxWanderSpeed) / 2, spinDir);
            if (DistanceBetweenVector2(Transform().Position(), target) <= DOT_REACHED)
                dot = (dot + spinDir + dotCount) % dotCount;
        }
        co_await NextFrame();
    }
}

}  // namespace exercises
