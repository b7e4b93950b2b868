#pragma once

#include <vector>

#include "engine/ui/graphics/Image.h"
#include "foundation/scrolling/PagedScroll.h"

namespace foundation {

class ExpandableDisplay;

/// Pages side by side in a horizontal scroll view, with bullets and page buttons. Every part is optional.
class PageIndicator : public PagedScroll {
public:
    PageIndicator() : PagedScroll(Axis::Horizontal) {}

    /// Gives the pages their size. Without it, the view does.
    Ref<RectTransform> pagesize;

    /// Holds the bullets, and is expected to arrange them.
    Ref<Object> pagination;
    /// Has a child for each bullet. Without it, each page has one.
    Ref<RectTransform> contentParent;
    Sprite paginationSprite;
    float pageIndicatorSize = 50;
    Color paginationColor{0.5f, 0.5f, 0.5f, 1};

    /// Each with a `Button`.
    Ref<Object> nextButton;
    Ref<Object> previousButton;
    Ref<Graphic> graphicsNext;
    Ref<Graphic> graphicsPrevious;

    bool useFastSwipe = true;
    int fastSwipeThreshold = 100;

    /// All three or none.
    Ref<ExpandableDisplay> expandableDisplay1;
    Ref<ExpandableDisplay> expandableDisplay2;
    Ref<ExpandableDisplay> expandableDisplay3;

    void ChangeBulletsInfo(int page) override;
    /// Locks the bullets and the page buttons away while one of the displays is expanded.
    void CheckIfActive();

private:
    void OnStart() override { BindButtons(nextButton, previousButton); }
    void OnFrame() override;

    PageLayout MeasurePages() const override;
    bool IsFarEnoughForFastSwipe(float distance) const override {
        return useFastSwipe && distance > fastSwipeThreshold;
    }

    void AddMissingBullets();

    std::vector<Ref<Image>> bullets;
};

}  // namespace foundation
