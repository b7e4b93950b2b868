/*
 * Scrolls content behind a view through one offset, which is worked out from where the content
 * lies rather than stored as the truth. A drag moves the content at once, while a wheel turn sets
 * a target and a released drag leaves a velocity, and OnFrame advances both by the unscaled frame
 * time. Movement ends in MoveTo, which records the position it leaves behind. When the content is
 * later found elsewhere, other code has placed it, and the movement under way gives way to that.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/Time.h"
#include "engine/animation/Curve.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

/// Content moved right and up is scrolled left and down.
constexpr Vec2 MOVE_TO_OFFSET{-1, 1};
// Steps and ranges smaller than this count as none.
constexpr float ROUNDING = 0.01f;
constexpr float REST_DISTANCE = 0.3f;
constexpr float WHEEL_STEP = 72;
/// The share of a drag that the content follows beyond its ends.
constexpr float ELASTICITY = 0.4f;

// Units per second.
constexpr float REST_SPEED = 12;
constexpr float CATCH_SPEED = 60;
constexpr float TOP_SPEED = 5000;

// Rates of exponential decay, per second.
constexpr float FRICTION = 2.5f;
constexpr float SPRING = 16;
constexpr float GLIDE = 18;
constexpr float FINGER_MEMORY = 30;

float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// Free movement along one axis. The steps are exact, so a long frame cannot upset them.
struct Slide {
    float offset;
    float speed;

    // The distance is the exact integral of the decaying speed: the speed lost, divided by the
    // rate. A fling of 1000 units per second covers about (1000 - 12) / 2.5 = 395 units before it
    // snaps to rest.
    void Brake(float seconds) {
        const float lost = speed * Approach(FRICTION, seconds);
        offset += lost / FRICTION;
        speed = std::abs(speed - lost) < REST_SPEED ? 0 : speed - lost;
    }

    /// A critically damped spring.
    void SpringTo(float end, float seconds) {
        const float decay = std::exp(-SPRING * seconds);
        // Built from the old offset and speed, so it must come before either is overwritten.
        const float push = (speed + SPRING * (offset - end)) * seconds;
        offset = end + (offset - end + push) * decay;
        speed = (speed - SPRING * push) * decay;
        if (std::abs(offset - end) < REST_DISTANCE && std::abs(speed) < REST_SPEED) *this = {end, 0};
    }
};

}  // namespace

// The offset counts down from the top and the result up from the bottom, hence the flip: an offset
// of 75 in a range of 300 gives 0.75.
Vec2 ScrollView::NormalizedPosition() const {
    Ui().UpdateLayout();
    const Vec2 offset = Offset(), range = Range();
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    Ui().UpdateLayout();
    JumpTo(Vec2{value.x, 1 - value.y} * Range());
}

void ScrollView::ScrollIntoView(const RectTransform& target, float margin) {
    Ui().UpdateLayout();
    const Rect view = Transform().LocalRect();
    const Rect wanted = Transform().ToWorld().Inverse().Map(target.WorldRect()).Grown(margin);
    // The top left corner wins when it is larger than the view.
    const Vec2 least{wanted.Max().x - view.Max().x, view.y - wanted.y};
    const Vec2 most{wanted.x - view.x, view.Max().y - wanted.Max().y};
    // Along an axis where the view spans 0 to 100, something at 120 to 150 has least 50 and most
    // 120, and moves by 50. At 20 to 50 it is in view already: least is raised to 0, and nothing
    // moves.
    JumpTo(Offset() + glm::min(glm::max(least, Vec2{}), most));
}

void ScrollView::StopMovement() {
    velocity = {};
    // Coasting without speed still springs back from beyond the ends.
    if (motion == Motion::Gliding) motion = Motion::Coasting;
}

// A resize can shift the content's top left corner while its position stays the same, so the last
// known offset is restored. Only at rest is it bounded, as a drag or a spring may rightly be
// beyond the ends.
void ScrollView::FollowLayout() {
    if (!content) return;
    YieldToCode();
    MoveTo(motion == Motion::Resting ? Bounded(knownOffset) : knownOffset);
}

bool ScrollView::WasScrolledThisFrame() const {
    return carriedInFrame == Time().frame;
}

// A glide counts as fast while it is more than 60 / 18, about 3.3 units, from its target.
bool ScrollView::InterceptsPress() const {
    return Speed() > CATCH_SPEED;
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
    return content && Range()[axis] > 0;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    if (!content) return;
    motion = Motion::Dragged;
    velocity = fingerTravel = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (motion != Motion::Dragged) return;
    const Vec2 travel = Transform().ToWorld().Inverse().MapDirection(event.delta) * MOVE_TO_OFFSET;
    const Vec2 offset = Offset();
    // Undoes the resistance before adding the travel, so that it is not applied twice. Content 40
    // beyond an end stands for 100 of finger travel; 10 more make 110, which shows as 44.
    const Vec2 unresisted = Bounded(offset) + (offset - Bounded(offset)) / ELASTICITY + travel;
    Carry(Lerp(Bounded(unresisted), unresisted, ELASTICITY));
    fingerTravel += Offset() - offset;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (motion != Motion::Dragged) return;
    // Travel since the last frame would otherwise be missing from the fling's speed.
    if (fingerTravel != Vec2{}) TrackFinger(UnscaledFrameTime());
    velocity = inertia ? glm::clamp(velocity, -TOP_SPEED, TOP_SPEED) : Vec2{};
    motion = Motion::Coasting;
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (!followsWheel || motion == Motion::Dragged || !TakesDrag(notches)) return false;
    YieldToCode();
    // Notches add up from the target of a running glide, not from where it has got to. That target
    // is bounded first, so turning back at an end takes effect at once.
    glideTarget = (motion == Motion::Gliding ? Bounded(glideTarget) : Offset()) - notches * WHEEL_STEP;
    velocity = {};
    motion = Motion::Gliding;
    return true;
}

void ScrollView::OnFrame() {
    if (!content) return;
    Ui().UpdateLayout();
    YieldToCode();
    switch (motion) {
        case Motion::Resting: MoveTo(Bounded(Offset())); break;
        case Motion::Dragged: TrackFinger(UnscaledFrameTime()); break;
        case Motion::Coasting: Coast(UnscaledFrameTime()); break;
        case Motion::Gliding: Glide(UnscaledFrameTime()); break;
    }
    Report();
}

void ScrollView::OnDisable() {
    motion = Motion::Resting;
    velocity = {};
}

Rect ScrollView::ContentRect() const {
    return content->ToParent().Map(content->LocalRect());
}

Vec2 ScrollView::Offset() const {
    const Rect view = Transform().LocalRect(), rect = ContentRect();
    return {horizontal ? view.x - rect.x : 0, vertical ? rect.Max().y - view.Max().y : 0};
}

Vec2 ScrollView::Range() const {
    // Content smaller than the view would give a negative range, which cannot serve as the upper
    // limit of a clamp.
    Vec2 range = ContentRect().Size() - Transform().Size();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis) || range[axis] < ROUNDING) range[axis] = 0;
    }
    return range;
}

Vec2 ScrollView::Bounded(Vec2 offset) const {
    return glm::clamp(offset, Vec2{}, Range());
}

float ScrollView::Speed() const {
    switch (motion) {
        // Under a finger, it goes as the finger has lately.
        case Motion::Dragged:
        case Motion::Coasting: return glm::length(velocity);
        // It closes the distance at its rate.
        case Motion::Gliding: return GLIDE * glm::distance(Offset(), Bounded(glideTarget));
        case Motion::Resting: break;
    }
    return 0;
}

void ScrollView::MoveTo(Vec2 offset) {
    Vec2 step = offset - Offset();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis) || std::abs(step[axis]) < ROUNDING) step[axis] = 0;
    }
    content->SetPosition(content->Position() + step * MOVE_TO_OFFSET);
    // Read back after the move, because YieldToCode compares positions exactly.
    knownPosition = content->Position();
    knownOffset = Offset();
}

void ScrollView::Carry(Vec2 offset) {
    const Vec2 before = Offset();
    MoveTo(offset);
    // A step that goes nowhere, as the last of a drag without inertia takes, leaves the frame to what code
    // moves the content to after it: a pager's easing.
    if (Offset() != before) carriedInFrame = Time().frame;
}

void ScrollView::JumpTo(Vec2 offset) {
    velocity = {};
    if (motion != Motion::Dragged) motion = Motion::Resting;
    MoveTo(Bounded(offset));
}

void ScrollView::YieldToCode() {
    if (content->Position() == knownPosition) return;
    StopMovement();
    // Moves nothing, but records the new place as known.
    MoveTo(Offset());
}

void ScrollView::TrackFinger(float seconds) {
    // No time has passed to divide by; the travel is kept for the next call.
    if (seconds <= 0) return;
    velocity = Lerp(velocity, std::exchange(fingerTravel, {}) / seconds, Approach(FINGER_MEMORY, seconds));
}

void ScrollView::Coast(float seconds) {
    Vec2 offset = Offset();
    const Vec2 end = Bounded(offset);
    for (int axis : {0, 1}) {
        Slide slide{offset[axis], velocity[axis]};
        // Each axis is judged by where the frame starts. Braking may therefore run past an end,
        // and the spring takes over in the next frame.
        if (std::abs(slide.offset - end[axis]) > ROUNDING) {
            slide.SpringTo(end[axis], seconds);
        } else {
            slide.Brake(seconds);
        }
        offset[axis] = slide.offset;
        velocity[axis] = slide.speed;
    }
    Carry(offset);
    if (velocity == Vec2{} && glm::distance(offset, Bounded(offset)) < REST_DISTANCE) JumpTo(offset);
}

void ScrollView::Glide(float seconds) {
    // Bounded anew each frame, as the content may have changed size since the wheel turned.
    const Vec2 target = Bounded(glideTarget);
    Carry(Lerp(Offset(), target, Approach(GLIDE, seconds)));
    if (glm::distance(Offset(), target) < REST_DISTANCE) JumpTo(target);
}

void ScrollView::Report() {
    const Vec2 position = NormalizedPosition();
    // Nothing is stored at first, so the first frame with content raises the event too.
    if (std::exchange(reported, position) != position) onValueChanged.Raise(position);
}

}  // namespace engine
