/*
 * Runs the circle's frame while the game is live: a press starts the detector for the current
 * animal, then the circle is resized, scaled, its guides are turned, its glow drawn and its hole
 * handed to the mask camera. The steps share the flags isFingerOn and isCorrectAction, the turn
 * direction and the loop count, which decide whether the circle grows, shrinks, lights up or
 * erases. Resizing comes first, because the glow and the mask both read the scale of the same
 * frame. The dandelion differs from the other two: it grows past full size and leaves the screen
 * when let go.
 */
#include "exercises/move/Exercise_Move_CircularMovingObj.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Control.h"
#include "engine/world/Camera.h"
#include "exercises/move/Exercise_Move_MaskCamera.h"
#include "exercises/move/Exercise_Move_MovePlayer.h"
#include "exercises/move/MoveRules.h"
#include "exercises/move/ScreenPoints.h"
#include "exercises/session/ExerciseMenu.h"
#include "exercises/summary/ValueMapper.h"
#include "foundation/fitting/ScreenShape.h"
#include "headset/link/BKV_Manager.h"

namespace exercises {
namespace {

constexpr Vec2 TALL_SCREEN_PICTURE_PLACE{0, 0.85f};
constexpr float GLOW_FADE_OUT_SPEED = 10;
// A guide dot must fade to this before it can be lit again, so the graphic resting over one dot
// does not hold it at full white.
constexpr float LIT_DOT_ALPHA = 0.15f;
constexpr float HALO_STEPS = 8;

/// A press on a button of the overlay is the button's.
bool LandsOnControl(Vec2 pixels) {
    const Object* hit = Ui().HitTest(ScreenToCanvas(pixels));
    return hit && hit->FindAbove<Control>();
}

}  // namespace

float Exercise_Move_CircularMovingObj::CircleScale() const {
    // The qualifier is needed: the member's own name hides the free function that does the
    // arithmetic.
    return exercises::CircleScale(minSize, maxSize, resizePercentage);
}

float Exercise_Move_CircularMovingObj::CircleUnliScale() const {
    return exercises::CircleUnliScale(minSize, resizePercentage);
}

float Exercise_Move_CircularMovingObj::FishRadius() const {
    return DistanceBetweenVector2(Centre(), circlingOutermostPoint->Transform().WorldPosition());
}

float Exercise_Move_CircularMovingObj::TouchRadius() const {
    return DistanceBetweenVector2(Centre(), actualOutermostPoint->Transform().WorldPosition());
}

bool Exercise_Move_CircularMovingObj::IsLive() const {
    return player->IsPlaying() && !player->exerciseMenu->MenuPanelMode();
}

void Exercise_Move_CircularMovingObj::OnCreate() {
    // The angles must be filled first, since the switches are sized from them. The guide dots may
    // not be empty either: the first one is read here and AimSpinIndicator divides by their
    // number.
    checkPointAngles = CheckPointAngles(checkPointSegments);
    ResetCheckpointSwitches();
    guideDotOrigSize = guideDots.front()->Transform().Scale().x;
    AimSpinIndicator();
    compressedSpinIndicatorDotSize = spinIndicatorDot->Transform().Scale().x;
}

void Exercise_Move_CircularMovingObj::OnEnable() {
    for (const Ref<SpriteRenderer>& picture : {imageUnder, imageToErase}) {
        picture->Owner().SetActive(true);
        if (foundation::IsTallScreen()) picture->Transform().SetPosition(TALL_SCREEN_PICTURE_PLACE);
    }
    maskCamera->Owner().SetActive(true);
    // The dandelion's circle waits off the screen, while the other two start where the scene has
    // them.
    if (animalID == ANIMAL::DANDELION) Park();
}

void Exercise_Move_CircularMovingObj::OnDisable() {
    imageUnder->Owner().SetActive(false);
    imageToErase->Owner().SetActive(false);
    maskCamera->Owner().SetActive(false);
    // Both flags are dropped so that a circle enabled again neither grows nor erases on account of
    // an earlier touch.
    isFingerOn = isCorrectAction = false;
}

void Exercise_Move_CircularMovingObj::OnFrame() {
    // The mask keeps the last hole it was fed while the game is not live. CutHole skips a stamp
    // equal to the one before, so nothing more is rubbed away.
    if (!IsLive()) return;
    if (Input().WasPointerPressed() && !LandsOnControl(Input().PointerPosition())) StartDetector();
    Resize();
    ApplyScale();
    TurnGuides();
    Glow();
    FeedMask();
}

void Exercise_Move_CircularMovingObj::StartDetector() {
    // A finger that lifted and landed again between two frames has let go all the same.
    if (detectorTask.IsRunning()) animalID == ANIMAL::FISH ? ReleaseFish() : Leave();
    switch (animalID) {
        case ANIMAL::DANDELION: return Restart(detectorTask, DrawTouch());
        case ANIMAL::TURTLE: return Restart(detectorTask, Nudge());
        case ANIMAL::FISH: return Restart(detectorTask, CircularMotion());
    }
}

void Exercise_Move_CircularMovingObj::Resize() {
    const float frame = FrameTime();
    if (isCorrectAction) {
        if (animalID == ANIMAL::DANDELION) {
            if (t_resizespeeddecay >= 1) {
                t_resizespeeddecay = 0;
                // The growth slows in steps of about a second: with a decay of 0.9, a speed of 0.5
                // becomes 0.45 and then 0.405.
                curResizeSpeed *= resizeSpeedDecay;
            }
            maxSize = OFFSCREENVALUE;
            // The dandelion's percentage may run up to 10, where the other two stop at 1.
            resizePercentage = std::clamp(resizePercentage + curResizeSpeed * frame, 0.0f, OFFSCREENVALUE);
            t_resizespeeddecay += frame;
        } else if (animalID == ANIMAL::TURTLE || loopsMade > 0) {
            // The turtle's circle grows as soon as the action is correct, the fish's only once a
            // loop is made. Until then the fish's circle also stays in place, as it follows the
            // finger only here.
            resizePercentage = Clamp01(resizePercentage + resizeSpeed * frame);
            FollowFinger();
        }
    } else if (animalID != ANIMAL::DANDELION) {
        resizePercentage = Clamp01(resizePercentage - resizeSpeed * frame);
    } else if (!offscreen) {
        // PopOff is called while the circle is still in its place, before Park moves it away. The
        // offscreen flag then keeps this branch from running again on the next frame.
        PopOff();
        Park();
        resizePercentage = 0;
        offscreen = true;
    }
}

void Exercise_Move_CircularMovingObj::FollowFinger() {
    // Covers a share of the remaining distance each frame, so the circle slows as it nears the
    // finger. At a follow speed of 1 and 60 frames a second, that is a sixtieth per frame.
    Transform().SetPosition(Lerp(Transform().Position(), currentFingerLoc, followSpeed * FrameTime()));
}

void Exercise_Move_CircularMovingObj::Park() {
    Transform().SetPosition(Vec2(OFFSCREENVALUE));
    offscreen = true;
}

void Exercise_Move_CircularMovingObj::AimSpinIndicator() {
    const float share = 360.0f / static_cast<float>(guideDots.size());
    // Gives half a share for a spin of 1 and a whole share back for -1. With 8 dots a share is 45
    // degrees, so the results are 22.5 and -45.
    spinIndicator->Transform().SetRotation(share * 0.75f * static_cast<float>(spinDir) - share * 0.25f);
}

void Exercise_Move_CircularMovingObj::ApplyScale() {
    Transform().SetScale(animalID == ANIMAL::DANDELION ? CircleUnliScale() : CircleScale());
}

void Exercise_Move_CircularMovingObj::TurnGuides() {
    const bool isFish = animalID == ANIMAL::FISH;
    spinIndicator->SetActive(isFish);
    guideDotsParent->SetActive(isFish);
    if (!isFish) return;

    // With no turn under way the guides go on in the last direction.
    if (turnDir != 0) spinDir = turnDir;
    const float frame = FrameTime();
    RectTransform& graphic = objectGraphic->Transform();
    graphic.SetRotation(graphic.Rotation() +
                        SpinSpeed(spinDir, minSecondsPerRev, secondsPerRevAllowance) * frame);
    // The line turns by its own pace, so it drifts apart from the graphic while the two paces
    // differ.
    RectTransform& line = radarLine->Transform();
    line.SetRotation(line.Rotation() +
                     SpinSpeed(spinDir, radarLineMinSecondsPerRev, secondsPerRevAllowance) * frame);

    const int dotCount = static_cast<int>(guideDots.size());
    SpriteRenderer& under = *guideDots.at(GuideDotIndex(graphic.Rotation(), dotCount));
    if (under.color.a <= LIT_DOT_ALPHA) {
        under.color = WHITE;
        under.Transform().SetScale(guideDotOrigSize);
    }
    RectTransform& indicator = spinIndicator->Transform();
    // The sign mirrors the indicator to suit the spin. Taking the absolute width first keeps it
    // from flipping back and forth on successive frames.
    indicator.SetScale({-static_cast<float>(spinDir) * std::abs(indicator.Scale().x), indicator.Scale().y});
    AimSpinIndicator();
    for (const Ref<SpriteRenderer>& dot : guideDots) {
        if (dot->color.a < 0) continue;
        dot->color.a -= frame;
        // The last fading step can carry the alpha below zero, and the floor keeps the dot from
        // being drawn mirrored at a negative scale.
        dot->Transform().SetScale(std::max(0.0f, dot->color.a) * guideDotOrigSize);
    }
}

void Exercise_Move_CircularMovingObj::Glow() {
    const float frame = FrameTime();
    const Color target = WHITE.WithAlpha(isFingerOn ? 1 : 0);
    glowSprite->color = Lerp(glowSprite->color, target, isFingerOn ? frame : GLOW_FADE_OUT_SPEED * frame);

    const float attention =
        Clamp01(ValueMapper::GetMappedAttentionValue(BKV_Manager::instance->GetAttention()));
    // Attention moves the halo between the two sizes: at a circle scale of 1, sizes 1 and 2.5 and
    // an attention of 0.5, it aims for 1.75.
    const float size = Transform().Scale().x * (minSize + (maxSize - minSize) * attention);
    RectTransform& particle = glowParticle->Transform();
    particle.SetPosition(Centre());
    // In steps, so that the drawing is not made anew at every small change of size.
    haloScale = Lerp(haloScale, size, frame);
    // Only the drawn scale is rounded, to eighths, so 1.3 is shown as 1.25. haloScale keeps the
    // exact value, otherwise small changes would be rounded off before they could add up.
    particle.SetScale(std::round(haloScale * HALO_STEPS) / HALO_STEPS);
}

void Exercise_Move_CircularMovingObj::FeedMask() {
    Exercise_Move_MaskCamera& mask = *maskCamera;
    mask.newHoleUV.reset();
    const Rect bounds = imageToErase->WorldBounds();
    const Vec2 centre = Centre();
    if (bounds.Contains(centre)) {
        // Turns the world position into a share of the picture: on a picture 5.6 wide starting at
        // -2.8, a centre at 0 gives 0.5, and a circle scale of 1.4 gives an eraser size of 0.25.
        mask.newHoleUV = (centre - bounds.Min()) / bounds.Size();
        mask.eraserSizeUV = Transform().Scale().x / bounds.width;
    }
    mask.goErase = isFingerOn;
}

Vec2 Exercise_Move_CircularMovingObj::Finger() const {
    return Camera::Main()->ScreenToWorld(Input().PointerPosition());
}

int Exercise_Move_CircularMovingObj::DetermineSectorIndex(float angle) const {
    return exercises::DetermineSectorIndex(checkPointAngles, angle);
}

void Exercise_Move_CircularMovingObj::ResetCheckpointSwitches() {
    checkPointSwitches.assign(checkPointAngles.size(), false);
}

bool Exercise_Move_CircularMovingObj::AllCheckpointSwitchesOn() const {
    // With no checkpoints at all this is true.
    return std::ranges::all_of(checkPointSwitches, [](bool on) { return on; });
}

}  // namespace exercises
