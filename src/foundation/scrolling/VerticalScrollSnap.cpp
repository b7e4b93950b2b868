/*
 * Gives the paged scroll its upward page geometry, its next and previous buttons and its row of
 * toggles. Each frame stores the page reached in `currentScreen` before the base class does its
 * own frame work, so the buttons and `ToggleButton` go by the same number.
 */
#include "foundation/scrolling/VerticalScrollSnap.h"

#include <cstdlib>

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"

namespace foundation {

bool VerticalScrollSnap::ToggleButton(int index) {
    // Mirrors the sibling index: with 4 pages, button 0 leads to page 3 and button 3 to page 0.
    const int target = std::abs(index - screens + 1);
    GoToScreen(target);
    for (Object* page : screensContainer->Owner().Children()) {
        if (Image* image = page->Find<Image>()) {
            image->sprite = page->SiblingIndex() == index ? spriteEnabled : spriteDisabled;
        }
    }
    return target == currentScreen;
}

void VerticalScrollSnap::ToggleLayoutGroup(bool status) {
    if (layoutGroup) layoutGroup->SetEnabled(status);
}

void VerticalScrollSnap::OnStart() {
    FitPages();
    BindButtons(NextButton, PrevButton);
    JumpToScreen(0);
    GoToScreen(screens - 1);
}

void VerticalScrollSnap::OnFrame() {
    currentScreen = CurrentScreen();
    ShowButtonsFor(currentScreen, NextButton, PrevButton);
    PagedScroll::OnFrame();
}

// Positions are measured from the content's bottom right corner to a page's centre. In a view of
// 400 by 600 the first centre is (-200, 300), which centres that page in the view even when a
// custom size makes the step smaller.
PagedScroll::PageLayout VerticalScrollSnap::MeasurePages() const {
    const Vec2 view = Transform().Size();
    const Vec2 size = useChildCustomSizeDelta ? childSizeDelta : view;
    return {.anchor = anchor::BOTTOM_RIGHT,
            .pivot = anchor::CENTER,
            .size = size,
            .firstPosition = {-view.x / 2, view.y / 2},
            .step = size.y};
}

void VerticalScrollSnap::ChangeBulletsInfo(int page) {
    if (!Pagination) return;
    for (int i = 0; i < Pagination->ChildCount(); ++i) Pagination->Child(i).Get<Toggle>().SetOn(i == page);
}

}  // namespace foundation
