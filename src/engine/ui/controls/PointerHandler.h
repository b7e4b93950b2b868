#pragma once

#include <cstdint>
#include <limits>

#include "engine/Basics.h"
#include "engine/scene/Component.h"

namespace engine {

/// One finger's doing, in canvas units.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last drag event; for the first, since the press.
    Vec2 delta;
};

/// Makes its object's rectangle take touches, and hides what lies under it from them. Graphics never do.
/// All handlers on one object get the same events.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press turns into a drag of something around it.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Pressed and released here, without a drag.
    virtual void OnClick(const PointerEvent&) {}
    /// Asked at a press on this object or on anything below it. True takes the press from what was hit.
    virtual bool InterceptsPress() const { return false; }
    /// At a press on this object or on anything below it, up to what takes the press, whether it acts or not.
    virtual void OnPress() {}

    /// A drag goes to the nearest object, from the pressed one upward, with a handler that takes it.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// Goes upward like a drag, until a handler returns true.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

private:
    friend class Reach;

    static constexpr std::uint64_t NEVER_SURVEYED = std::numeric_limits<std::uint64_t>::max();

    /// Kept by the surveys of `Reach`: the frame of the last that found it in reach, and since when, in real
    /// seconds, it has been; and the frame of the last that found it usable but outside what its masks and
    /// the screen show.
    std::uint64_t surveyedInReach = NEVER_SURVEYED;
    double inReachSince = 0;
    std::uint64_t surveyedOutOfView = NEVER_SURVEYED;
};

/// Only swallows touches.
class InputBlocker : public PointerHandler {};

}  // namespace engine
