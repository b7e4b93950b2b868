#pragma once

#include <optional>
#include <vector>

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Turns the scroll view on its object into pages, one for each child of the content, and always brings it
/// to rest on one of them. It lays out the content and the pages itself. Pages are counted from 0.
class PagedScroll : public PointerHandler {
public:
    /// Counted from 1.
    int startingScreen = 1;
    /// The most frames that a fast swipe may take.
    int fastSwipeTarget = 30;

    /// The page that the content has reached, also while it moves.
    int CurrentScreen() const;

    void NextScreen() { GoToScreen(CurrentScreen() + 1); }
    void PreviousScreen() { GoToScreen(CurrentScreen() - 1); }
    /// As a fast swipe does: from the page that was last noted.
    void NextScreenCommand() { GoToScreen(currentScreen + 1); }
    void PrevScreenCommand() { GoToScreen(currentScreen - 1); }
    /// Eases there. A page that does not exist is ignored.
    void GoToScreen(int page);
    /// Shows the page at once. It may be called while the view is hidden.
    void JumpToScreen(int page);

    /// Happens by itself whenever the size or the number of the pages changes.
    void DistributePages();

    /// Of two that are equally near, the earlier.
    static Vec2 FindClosestFrom(Vec2 start, const std::vector<Vec2>& positions);

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override { isLerping = false; }
    void OnEndDrag(const PointerEvent&) override;

protected:
    struct PageLayout {
        /// The pages' anchor in the content, and their own pivot.
        Vec2 anchor;
        Vec2 pivot;
        Vec2 size;
        Vec2 firstPosition;
        float step = 0;

        bool operator==(const PageLayout&) const = default;
    };

    explicit PagedScroll(Axis direction) : axis(direction == Axis::Horizontal ? 0 : 1) {}

    virtual PageLayout MeasurePages() const = 0;
    virtual bool IsFarEnoughForFastSwipe(float distance) const = 0;
    virtual void ChangeBulletsInfo(int page) = 0;

    void OnEnable() override { FitPages(); }
    void OnFrame() override;
    void OnDisable() override;

    void BindButtons(const Ref<Object>& next, const Ref<Object>& previous);
    void ShowButtonsFor(int page, const Ref<Object>& next, const Ref<Object>& previous) const;
    void FitPages();

    Ref<RectTransform> screensContainer;
    int screens = 1;
    int currentScreen = 0;

private:
    bool FindContent();
    void PlaceContent(float page);
    void EaseTo(int page);
    void Ease();
    int NearestScreen() const;

    /// An index into a vector.
    int axis;
    Ref<ScrollView> scrollRect;
    PageLayout layout;
    std::vector<Vec2> positions;
    float containerSize = 0;

    /// The page that the content rests on or eases to, once there is one.
    std::optional<int> lerpTarget;
    bool isLerping = false;

    bool isDragging = false;
    Vec2 startPosition;
    int fastSwipeCounter = 0;
};

}  // namespace foundation
