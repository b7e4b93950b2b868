#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Shows a queue of panels in turn while it is enabled. The one in focus leaves for the vanishing point and
/// rejoins at the back, and the others move up.
class CarouselUI : public Component {
public:
    /// Each with a `UIObject`. Where they stand at creation are the places of the queue.
    std::vector<Ref<RectTransform>> scrollingElements;
    Ref<RectTransform> vanishingPoint;
    float showDuration = 3;
    float scrollDuration = 0.5f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { cycleTask.Stop(); }

    Task Cycle();
    void PlaceElements(float progress);
    int Count() const { return static_cast<int>(scrollingElements.size()); }
    Object& Element(int index) const { return scrollingElements[index % Count()]->Owner(); }

    /// The vanishing point, then the places of the queue.
    std::vector<Vec2> wayPoints;
    int leadingElementTargetWaypointIndex = 0;
    int indexInFocus = 0;
    TaskSlot cycleTask;
    Curve easeInOutCurve = EaseInOut;
};

}  // namespace foundation
