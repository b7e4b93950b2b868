#include "foundation/scrolling/CarouselUI.h"

#include "foundation/panels/UIObject.h"

namespace foundation {

void CarouselUI::OnCreate() {
    wayPoints = {vanishingPoint->Position()};
    for (const auto& element : scrollingElements) wayPoints.push_back(element->Position());
}

void CarouselUI::OnEnable() {
    if (Count() > 0) Restart(cycleTask, Cycle());
}

Task CarouselUI::Cycle() {
    while (true) {
        PlaceElements(0);
        for (int i = 0; i < Count(); ++i) Element(i).SetActive(i == indexInFocus);
        co_await Seconds(showDuration);

        Element(indexInFocus).Get<UIObject>().SetActive(false);
        Element(indexInFocus + 1).Get<UIObject>().SetActive(true);
        for (float t = 0; t < 1;) {
            PlaceElements(easeInOutCurve(t));
            t += scrollDuration > 0 ? FrameTime() / scrollDuration : 1;
            co_await NextFrame();
        }
        leadingElementTargetWaypointIndex = (leadingElementTargetWaypointIndex + Count() - 1) % Count();
        indexInFocus = (indexInFocus + 1) % Count();
    }
}

void CarouselUI::PlaceElements(float progress) {
    for (int i = 0; i < Count(); ++i) {
        const int target = (i + leadingElementTargetWaypointIndex) % Count();
        scrollingElements[i]->SetPosition(Lerp(wayPoints[target + 1], wayPoints[target], progress));
    }
}

}  // namespace foundation
