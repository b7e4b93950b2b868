#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Shows and hides its panel with a short transition. A panel that is activated by any other means plays its
/// show as well.
class UIObject : public Component {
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

    void Animate(const std::vector<Transition>& kinds, float t);
    void PlayCustomAnim();
    /// `shown` goes from 0, out of sight, to 1, as designed.
    void Pose(const std::vector<Transition>& kinds, float shown);
    void Pose(Transition kind, float shown);

    TaskSlot transitionTask;
    Direction direction = Direction::Show;
    Ref<AlphaGroup> canvasGroup;
    Vec2 origPos;
    float origScale = 1;
    bool hasStartedPlayingCustomAnim = false;
    bool activatedThroughOwnFunction = false;
    bool isTransitioning = false;
    bool hideAfterShow = false;
};

}  // namespace foundation
