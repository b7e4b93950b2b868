#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/world/SpriteRenderer.h"
#include "exercises/move/Animal.h"

namespace exercises {

class Exercise_Move_MaskCamera;
class Exercise_Move_MovePlayer;

/// The circle of a Move session, which the user works with one finger: held for the dandelion, nudged along
/// for the turtle, circled for the fish. It grows while it is worked well, rubs the top picture away where it
/// goes, and swaps the pictures once little of the top one is left.
class Exercise_Move_CircularMovingObj : public Component {
public:
    static constexpr float COMPRESSED_GUIDEDOTS_SIZE = 1;
    static constexpr float EXPANDED_GUIDEDOTS_SIZE = 2;
    static constexpr float EXPANDING_SPEED = 2;
    static constexpr float OFFSCREENVALUE = 10;
    static constexpr float POPOFF_ANIM_DUR = 1;

    int checkPointSegments = 4;
    float minSecondsPerRev = 1;
    /// The pace that the radar line shows, which trails a change of `minSecondsPerRev`.
    float radarLineMinSecondsPerRev = 1;
    float secondsPerRevAllowance = 1;

    Ref<Object> circlePopOff;
    Ref<Object> objectGraphic;
    Ref<Object> spinIndicator;
    Ref<Object> spinIndicatorDot;
    Ref<SpriteRenderer> glowSprite;
    Ref<Object> glowParticle;
    /// Its distance from the centre is the fish's radius.
    Ref<Object> circlingOutermostPoint;
    /// Its distance from the centre is how far from it a finger counts as inside, for the other two.
    Ref<Object> actualOutermostPoint;
    Ref<Object> topAnchor;
    Ref<Object> bottomAnchor;

    float minSize = 1;
    float maxSize = 2.5f;
    float resizeSpeed = 0.5f;
    float resizeSpeedDecay = 0.9f;
    float followSpeed = 1;

    Ref<SpriteRenderer> loopVisualFeedback;
    Curve loopVisualFeedbackAnimCurve = EaseOut;
    Ref<Object> guideDotsParent;
    std::vector<Ref<SpriteRenderer>> guideDots;
    Ref<Object> radarLine;
    Ref<SpriteRenderer> radarLineGraphic;
    float guideDotOrigSize = 1;

    Ref<SpriteRenderer> swapTransitionImage;
    Ref<SpriteRenderer> imageToErase;
    Ref<SpriteRenderer> imageUnder;
    Ref<Exercise_Move_MaskCamera> maskCamera;
    /// Whose state gates the game.
    Ref<Exercise_Move_MovePlayer> player;
    /// Which detector a press starts.
    ANIMAL animalID = ANIMAL::FISH;

    Event<> OnCircleSuccess;
    Event<> OnCircleFail;

    int SpinDir() const { return spinDir; }
    float CurrentAngle() const { return currentAngle; }
    int LoopsMade() const { return loopsMade; }
    bool IsFingerOn() const { return isFingerOn; }
    bool IsCorrectAction() const { return isCorrectAction; }
    float CircleScale() const;
    float CircleUnliScale() const;
    /// Of the circle's object.
    Vec2 Centre() const { return Transform().WorldPosition(); }
    float FishRadius() const;
    float TouchRadius() const;
    /// Whether the game answers touches now.
    bool IsLive() const;

    void PopOff();
    int DetermineSectorIndex(float angle) const;
    void ResetCheckpointSwitches();
    bool AllCheckpointSwitchesOn() const;
    void ExpandGuides();
    void CompressGuides();
    void ShowLoopVisualFeedback();
    void SwapBGs();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void StartDetector();
    void Resize();
    void ApplyScale();
    void TurnGuides();
    void Glow();
    void FeedMask();
    Vec2 Finger() const;
    void Park();
    /// Where the spin indicator points, a little behind the dot ahead in the direction of the spin.
    void AimSpinIndicator();
    void FollowFinger();

    void Enter();
    void Leave();
    void CheckInside(float& successClock);
    void Succeed();
    void Mark();
    void TestMask();
    void ReleaseFish();
    void LoseFish();

    Task DrawTouch();
    Task Nudge();
    Task CircularMotion();
    Task ScaleGuides(int direction);
    Task PlayLoopVisualFeedback();
    Task PlayPopOff();
    Task PlaySwap();

    std::vector<float> checkPointAngles;
    std::vector<bool> checkPointSwitches;
    int checkPointIndex = 0;
    float resizePercentage = 0;
    Vec2 currentFingerLoc{0, 0};
    float currentAngle = 0;
    int turnDir = 0;
    int spinDir = -1;
    bool isCorrectAction = false;
    int loopsMade = 0;
    bool isFingerOn = false;
    bool offscreen = false;
    float curResizeSpeed = 0;
    float t_resizespeeddecay = 0;
    float compressedSpinIndicatorDotSize = 1;
    float haloScale = 1;
    bool swapping = false;
    TaskSlot detectorTask;
    TaskSlot loopFeedbackTask;
    TaskSlot popOffTask;
    TaskSlot guidesTask;
    TaskSlot swapTask;
};

}  // namespace exercises
