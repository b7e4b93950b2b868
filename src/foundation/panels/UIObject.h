#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/ui/controls/TouchGate.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Shows and hides its panel with a short transition. A panel that is activated by any other means plays its
/// show as well. Its controls do nothing while it hides, or waits to: a panel on its way out takes no taps.
class UIObject : public Component, public engine::TouchGate {
public:
    enum class Transition {
        FADE,
        APPEARFROMLEFT,
        APPEARFROMRIGHT,
        APPEARFROMTOP,
        APPEARFROMBOTTOM,
        SCALEFROMBIG,
        SCALEFROMSMALL,
        /// The state "EnableTransition" or "DisableTransition" of the object's animator.
        CUSTOM,
    };

    /// The kinds in a list play together.
    std::vector<Transition> onEnableTransition;
    float onEnableTransitionDuration = 0.4f;
    std::vector<Transition> onDisableTransition;
    float onDisableTransitionDuration = 0.4f;
    Curve transitionAnimCurve = EaseInOut;
    /// Off for a page that comes in in place of another, under a finger that may still be tapping at what was
    /// there: its controls act only once its show has ended, and until then it catches the touches of the
    /// place that it is going to take. A pop-up, which may be answered while it appears, keeps it on.
    bool takesTapsWhileShowing = true;

    Event<> functionToCallOnEnableTransitionFinish;
    Event<> functionToCallOnDisableTransitionFinish;

    /// A show starts over when it meets a running transition. A hide that meets a show started here waits
    /// for that show to end, unless a show comes first; a panel whose show is cut short then stays hidden.
    void SetActive(bool active);
    /// For buttons: does nothing while several fingers are down.
    void SetActiveOnClick(bool active);
    /// Hides it at once.
    void DisableObject() { Owner().SetActive(false); }

    /// A transition that `SetActive` started is running.
    bool IsTransitioning() const { return isTransitioning; }
    const TaskSlot& TransitionTask() const { return transitionTask; }

    bool LetsControlsAct() const override;
    std::optional<Rect> CatchArea() const override;
    bool IsLeaving() const override;

private:
    friend class UIObjectPopulator;

    enum class Direction { Show, Hide };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void Begin(Direction towards);
    Task PlayShow();
    Task PlayHide();
    void Finish(const Event<>& finished);
    /// Its show runs, and no hide waits for its end.
    bool IsComingIn() const;
    /// Where the panel is as designed, in its parent's space.
    Rect DesignedArea();

    void Animate(const std::vector<Transition>& kinds, float t);
    void PlayCustomAnim();
    /// `shown` goes from 0, out of sight, to 1, as designed.
    void Pose(const std::vector<Transition>& kinds, float shown);
    void Pose(Transition kind, float shown);

    TaskSlot transitionTask;
    Direction direction = Direction::Show;
    Ref<AlphaGroup> canvasGroup;
    Vec2 origPos;
    Rect designedArea;
    float origScale = 1;
    bool hasStartedPlayingCustomAnim = false;
    bool activatedThroughOwnFunction = false;
    bool isTransitioning = false;
    bool hideAfterShow = false;
};

}  // namespace foundation
