#include <cmath>

#include "exercises/move/Exercise_Move_CircularMovingObj.h"
#include "exercises/move/Exercise_Move_MaskCamera.h"
#include "exercises/move/SpriteAlpha.h"

/// What the circle shows of how it is being worked.

namespace exercises {
namespace {

constexpr float LOOP_FEEDBACK_GROWTH = 2.5f;

}  // namespace

void Exercise_Move_CircularMovingObj::ExpandGuides() {
    Restart(guidesTask, ScaleGuides(1));
}

void Exercise_Move_CircularMovingObj::CompressGuides() {
    Restart(guidesTask, ScaleGuides(-1));
}

/// The ring of dots widens while a finger circles, and the dots keep their own size.
Task Exercise_Move_CircularMovingObj::ScaleGuides(int direction) {
    RectTransform& indicator = spinIndicator->Transform();
    float t = std::abs(indicator.Scale().x) - COMPRESSED_GUIDEDOTS_SIZE;
    while (direction > 0 ? t < 1 : t > 0) {
        t += static_cast<float>(direction) * EXPANDING_SPEED * FrameTime();
        const float scale = COMPRESSED_GUIDEDOTS_SIZE + Clamp01(t);
        const float mirror = indicator.Scale().x < 0 ? -1 : 1;
        indicator.SetScale({mirror * scale, scale});
        guideDotsParent->Transform().SetScale(scale);
        spinIndicatorDot->Transform().SetScale(compressedSpinIndicatorDotSize / scale);
        for (Object* holder : guideDotsParent->Children()) holder->Transform().SetScale(1 / scale);
        co_await NextFrame();
    }
}

void Exercise_Move_CircularMovingObj::ShowLoopVisualFeedback() {
    Restart(loopFeedbackTask, PlayLoopVisualFeedback());
}

Task Exercise_Move_CircularMovingObj::PlayLoopVisualFeedback() {
    SpriteRenderer& feedback = *loopVisualFeedback;
    const float start = glowSprite->Transform().Scale().x;
    feedback.Transform().SetScale(start);
    feedback.color.a = 1;
    feedback.Owner().SetActive(true);
    for (float t = 0; t < 1; t += FrameTime()) {
        const float eased = loopVisualFeedbackAnimCurve(t);
        feedback.Transform().SetScale(Lerp(start, LOOP_FEEDBACK_GROWTH * start, Clamp01(eased)));
        feedback.color.a = 1 - eased;
        co_await NextFrame();
    }
    feedback.Owner().SetActive(false);
}

void Exercise_Move_CircularMovingObj::PopOff() {
    if (!circlePopOff->IsActiveSelf()) Restart(popOffTask, PlayPopOff());
}

/// The circle lets go: a copy of it swells and fades where it was.
Task Exercise_Move_CircularMovingObj::PlayPopOff() {
    Object& copy = *circlePopOff;
    const float start = Transform().Scale().x;
    copy.Transform().SetPosition(Centre());
    copy.SetActive(true);
    for (float t = 0; t < POPOFF_ANIM_DUR; t += FrameTime()) {
        const float eased = EaseInOut(t / POPOFF_ANIM_DUR);
        copy.Transform().SetScale(start * (1 + eased));
        SetSpriteAlphaBelow(copy, 1 - eased);
        co_await NextFrame();
    }
    copy.SetActive(false);
}

void Exercise_Move_CircularMovingObj::SwapBGs() {
    if (!swapping) Restart(swapTask, PlaySwap());
}

/// The rest of the top picture melts away, and the picture that it uncovered becomes the one to rub off.
Task Exercise_Move_CircularMovingObj::PlaySwap() {
    swapping = true;
    SpriteRenderer& transition = *swapTransitionImage;
    transition.sprite = imageUnder->sprite;
    transition.color = WHITE.WithAlpha(0);
    transition.Owner().SetActive(true);
    for (float t = 0; t < 1; t += FrameTime()) {
        transition.color.a = t;
        co_await NextFrame();
    }
    std::swap(imageUnder->sprite, imageToErase->sprite);
    maskCamera->Clear();
    // The mask is cleared after this frame is drawn.
    co_await NextFrame();
    transition.color.a = 0;
    transition.Owner().SetActive(false);
    swapping = false;
}

}  // namespace exercises
