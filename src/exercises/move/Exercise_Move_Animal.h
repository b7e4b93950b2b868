#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "exercises/Prelude.h"

namespace exercises {

class Exercise_Move_CircularMovingObj;
class Exercise_Move_MovePlayer;

/// The creature of a Move scene: it wanders about, darts away from a finger that lands near it, and swims
/// round the circle while the user works it well.
class Exercise_Move_Animal : public Component {
public:
    enum class ANIMALSTATE { WANDER, FLEE, FOLLOW };

    static constexpr float SCREENRECT_TOP = 6;
    static constexpr float SCREENRECT_BOT = -4;
    static constexpr float SCREENRECT_LEFT = -2.8f;
    static constexpr float SCREENRECT_RIGHT = 2.8f;
    static constexpr float FLEEDISTANCE = 5;

    /// World units per second.
    float minWanderSpeed = 0.5f;
    float maxWanderSpeed = 1;
    /// Speed over the progress of a leg; one is picked for each.
    std::vector<Curve> wanderSpeedCurves;
    /// Whether a failure on the circle scares it off, or only sets it wandering.
    bool fleeOnCircleFail = false;
    Ref<Animator> animator;
    Ref<Exercise_Move_MovePlayer> player;
    float animSpeedMul = 1;

    ANIMALSTATE State() const { return animalState; }
    void ChangeAnimalState(ANIMALSTATE state);
    void StartFollowCircle() { ChangeAnimalState(ANIMALSTATE::FOLLOW); }
    void StopFollowCircle();
    void PauseAnimation();
    void ResumeAnimation();
    /// Swims along its own up direction while it turns towards `target`.
    void FaceTowards(Vec2 target, float moveSpeed, int rotateDir);
    /// For the end of each round of the swimming: whether to idle.
    void CheckIfSwitchAnimationAfter();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool IsLive() const;
    void EnterState();
    Task Wander();
    Task Flee();
    Task Follow();
    Vec2 DotDirection(int dot) const;

    Ref<Exercise_Move_CircularMovingObj> targetObj;
    ANIMALSTATE animalState = ANIMALSTATE::WANDER;
    bool animalStateCallOnce = true;
    Vec2 curFingerLoc{0, 0};
    float curSpeed = 0;
    float curAnimSpeed = 1;
    TaskSlot stateTask;
};

}  // namespace exercises
