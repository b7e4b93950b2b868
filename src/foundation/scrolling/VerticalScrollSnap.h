#pragma once

#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "foundation/scrolling/PagedScroll.h"

namespace foundation {

/// Pages stacked upward in a vertical scroll view. When it starts it eases from the first to the last, which
/// is the top one. Every part is optional.
class VerticalScrollSnap : public PagedScroll {
public:
    VerticalScrollSnap() : PagedScroll(Axis::Vertical) {}

    /// Holds a `Toggle` for each page.
    Ref<Object> Pagination;
    /// Each with a `Button`.
    Ref<Object> NextButton;
    Ref<Object> PrevButton;

    /// For pages that are buttons themselves: the chosen one, and the others.
    Sprite spriteEnabled;
    Sprite spriteDisabled;
    Ref<LayoutGroup> layoutGroup;

    /// Otherwise each page fills the view.
    bool useChildCustomSizeDelta = false;
    Vec2 childSizeDelta{150, 150};

    bool UseFastSwipe = true;
    int FastSwipeThreshold = 100;

    /// Chooses the button with this sibling index and eases to its page; the buttons run opposite to the
    /// pages. True when the view was on that page already.
    bool ToggleButton(int index);
    void ToggleLayoutGroup(bool status);

private:
    void OnStart() override;
    void OnFrame() override;

    PageLayout MeasurePages() const override;
    bool IsFarEnoughForFastSwipe(float distance) const override {
        return UseFastSwipe && distance > FastSwipeThreshold;
    }
    void ChangeBulletsInfo(int page) override;
};

}  // namespace foundation
