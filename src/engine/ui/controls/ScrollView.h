#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Event.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/controls/PointerHandler.h"

namespace engine {

/// Moves `content` behind its own rectangle, which a `Mask` makes a window, by drag, inertia and wheel.
/// Content starts at the top left, and keeps its distance from there when sizes change. Code may place it
/// anywhere within its bounds, which ends any movement.
class ScrollView : public PointerHandler {
public:
    /// A direct child.
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool followsWheel = true;

    /// With the normalised position, at most once a frame.
    Event<Vec2> onValueChanged;

    /// From 0 at the left and the bottom to 1. Content that fits is at its top left.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    void SetHorizontalPosition(float value) { SetNormalizedPosition({value, NormalizedPosition().y}); }
    void SetVerticalPosition(float value) { SetNormalizedPosition({NormalizedPosition().x, value}); }

    /// Jumps no further than it takes to show something in the content, with `margin` around it.
    void ScrollIntoView(const RectTransform& target, float margin = 0);
    void StopMovement();

    /// For the canvas, once the content is laid out.
    void FollowLayout();
    /// The user's drag, fling or wheel moved the content in this frame, as code that places it does not.
    bool WasScrolledThisFrame() const;

    /// While it coasts, glides or is dragged fast, so that a press that stops it, or a second finger's as
    /// one drags it, clicks nothing below.
    bool InterceptsPress() const override;
    void OnPress() override { StopMovement(); }
    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    bool OnWheel(Vec2 notches) override;

private:
    enum class Motion { Resting, Dragged, Coasting, Gliding };

    void OnFrame() override;
    void OnDisable() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Rect ContentRect() const;
    /// How far the view is scrolled, rightward and downward. It is within bounds from zero to `Range`.
    Vec2 Offset() const;
    Vec2 Range() const;
    Vec2 Bounded(Vec2 offset) const;
    /// Units per second.
    float Speed() const;
    void MoveTo(Vec2 offset);
    /// As the user's scrolling moves it.
    void Carry(Vec2 offset);
    void JumpTo(Vec2 offset);

    void YieldToCode();
    void TrackFinger(float seconds);
    void Coast(float seconds);
    void Glide(float seconds);
    void Report();

    Motion motion = Motion::Resting;
    Vec2 velocity;
    Vec2 fingerTravel;
    Vec2 glideTarget;
    /// The content as this view last left it.
    Vec2 knownPosition;
    Vec2 knownOffset;
    std::optional<Vec2> reported;
    std::uint64_t carriedInFrame = 0;
};

}  // namespace engine
