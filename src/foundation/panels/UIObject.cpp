#include "foundation/panels/UIObject.h"

#include <utility>

#include "engine/Input.h"
#include "engine/animation/Animator.h"

namespace foundation {
namespace {

/// Progress and alpha jump to their end from this close.
constexpr float SNAP = 0.05f;

float FrameShareOf(float duration) {
    return duration > 0 ? FrameTime() / duration : 1;
}

}  // namespace

void UIObject::OnCreate() {
    origPos = Transform().Position();
    origScale = Transform().Scale().x;
    functionToCallOnDisableTransitionFinish.Add(*this, [this] {
        // An earlier listener may have shown the panel again.
        if (direction == Direction::Hide) DisableObject();
    });
}

void UIObject::OnEnable() {
    if (!std::exchange(activatedThroughOwnFunction, false)) Begin(Direction::Show);
}

void UIObject::OnDisable() {
    isTransitioning = false;
    // The show that a hide waited for is cut short: the panel stays away when its parent comes back.
    if (std::exchange(hideAfterShow, false)) DisableObject();
}

void UIObject::SetActive(bool active) {
    active ? Show() : Hide();
}

void UIObject::SetActiveOnClick(bool active) {
    if (Input().TouchCount() <= 1) SetActive(active);
}

void UIObject::Show() {
    hideAfterShow = false;
    if (Owner().IsActive() && !transitionTask.IsRunning()) return;

    activatedThroughOwnFunction = true;
    Owner().SetActive(true);
    activatedThroughOwnFunction = false;
    // Under an inactive parent, the show plays when that parent appears.
    if (!Owner().IsActive()) return;

    isTransitioning = true;
    Begin(Direction::Show);
}

void UIObject::Hide() {
    if (!Owner().IsActive()) return;
    if (isTransitioning) {
        // Its buttons take taps while it comes in, and a panel that one of them closes must not stay.
        if (direction == Direction::Show) hideAfterShow = true;
        return;
    }
    // Hidden in the very activation that brought it, it has not been seen.
    if (!IsRunning()) return DisableObject();

    isTransitioning = true;
    Begin(Direction::Hide);
}

bool UIObject::IsComingIn() const {
    return direction == Direction::Show && transitionTask.IsRunning() && !hideAfterShow;
}

bool UIObject::LetsControlsAct() const {
    if (IsLeaving()) return false;
    return takesTapsWhileShowing || !IsComingIn();
}

bool UIObject::IsLeaving() const {
    return (direction == Direction::Hide && transitionTask.IsRunning()) || hideAfterShow;
}

std::optional<Rect> UIObject::CatchArea() const {
    if (takesTapsWhileShowing || !IsComingIn()) return std::nullopt;
    return designedArea;
}

void UIObject::Begin(Direction towards) {
    // The show need not have the same kinds as the hide, and so may not undo it.
    if (direction == Direction::Hide) Pose(onDisableTransition, 1);
    direction = towards;
    hasStartedPlayingCustomAnim = false;
    Restart(transitionTask, towards == Direction::Show ? PlayShow() : PlayHide());
}

Task UIObject::PlayShow() {
    for (float t = 0; t < 1;) {
        if (1 - t <= SNAP) t = 1;
        // Measured each frame, as the layout may change while it comes in.
        designedArea = DesignedArea();
        Animate(onEnableTransition, t);
        t += FrameShareOf(onEnableTransitionDuration);
        co_await NextFrame();
    }
    Pose(onEnableTransition, 1);
    Finish(functionToCallOnEnableTransitionFinish);
    if (std::exchange(hideAfterShow, false)) Hide();
}

Task UIObject::PlayHide() {
    for (float t = 1; t > 0;) {
        if (t <= SNAP) t = 0;
        Animate(onDisableTransition, t);
        t -= FrameShareOf(onDisableTransitionDuration);
        co_await NextFrame();
    }
    Pose(onDisableTransition, 0);
    Finish(functionToCallOnDisableTransitionFinish);
}

void UIObject::Finish(const Event<>& finished) {
    const TaskSlot finishing = transitionTask;
    finished.Raise();
    // Otherwise a listener has deactivated the panel, or begun a transition that now holds the flag.
    if (finishing.IsRunning()) isTransitioning = false;
}

Rect UIObject::DesignedArea() {
    RectTransform& rt = Transform();
    const Vec2 position = rt.Position();
    const Vec2 scale = rt.Scale();
    rt.SetPosition(origPos);
    rt.SetScale(origScale);
    const Rect area = rt.ToParent().Map(rt.LocalRect());
    rt.SetPosition(position);
    rt.SetScale(scale);
    return area;
}

void UIObject::Animate(const std::vector<Transition>& kinds, float t) {
    const float shown = transitionAnimCurve(t);
    const float end = direction == Direction::Show ? 1 : 0;
    const float left = direction == Direction::Show ? 1 - shown : shown;
    for (const Transition kind : kinds) {
        if (kind == Transition::CUSTOM) PlayCustomAnim();
        Pose(kind, kind == Transition::FADE && left <= SNAP ? end : shown);
    }
}

void UIObject::PlayCustomAnim() {
    if (std::exchange(hasStartedPlayingCustomAnim, true)) return;
    if (Animator* animator = Owner().Find<Animator>()) {
        animator->Play(direction == Direction::Show ? "EnableTransition" : "DisableTransition");
    } else {
        LogWarning("{} has no animator for its custom transition", Owner().Path());
    }
}

void UIObject::Pose(const std::vector<Transition>& kinds, float shown) {
    for (const Transition kind : kinds) Pose(kind, shown);
}

void UIObject::Pose(Transition kind, float shown) {
    RectTransform& rt = Transform();
    const float away = 1 - Clamp01(shown);
    // Measured each time, because a stretched panel grows with the window.
    const Vec2 slide = rt.Size() * away;
    switch (kind) {
        case Transition::FADE:
            if (!canvasGroup) canvasGroup = Owner().GetOrAdd<AlphaGroup>();
            return canvasGroup->SetAlpha(shown);
        case Transition::APPEARFROMLEFT: return rt.SetX(origPos.x - slide.x);
        case Transition::APPEARFROMRIGHT: return rt.SetX(origPos.x + slide.x);
        case Transition::APPEARFROMTOP: return rt.SetY(origPos.y + slide.y);
        case Transition::APPEARFROMBOTTOM: return rt.SetY(origPos.y - slide.y);
        case Transition::SCALEFROMBIG: return rt.SetScale(origScale * (1 + away));
        case Transition::SCALEFROMSMALL: return rt.SetScale(origScale * (1 - away));
        case Transition::CUSTOM: return;
    }
}

}  // namespace foundation
