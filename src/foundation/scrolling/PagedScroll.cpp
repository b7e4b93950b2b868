#include "foundation/scrolling/PagedScroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/animation/Curve.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Button.h"

namespace foundation {
namespace {

/// Per second.
constexpr float EASE_RATE = 7.5f;
constexpr float REST_DISTANCE = 0.005f;
constexpr float BULLET_DISTANCE = 10;

}  // namespace

int PagedScroll::CurrentScreen() const {
    if (containerSize < 2) return lerpTarget.value_or(0);
    const float scrolled = std::clamp(std::abs(screensContainer->OffsetMin()[axis]), 1.0f, containerSize - 1);
    return static_cast<int>(scrolled / containerSize * screens);
}

void PagedScroll::GoToScreen(int page) {
    if (page < 0 || page >= std::ssize(positions)) return;
    EaseTo(page);
    ChangeBulletsInfo(page);
}

void PagedScroll::JumpToScreen(int page) {
    isLerping = isDragging = false;
    lerpTarget = page;
    if (positions.empty()) return;

    lerpTarget = currentScreen = std::clamp(page, 0, screens - 1);
    PlaceContent(currentScreen);
    ChangeBulletsInfo(currentScreen);
}

void PagedScroll::DistributePages() {
    if (!FindContent()) return;
    const bool isMoving = (isLerping || isDragging) && layout.step > 0;
    const float reached = isMoving ? -screensContainer->Position()[axis] / layout.step : 0;

    layout = MeasurePages();
    screens = screensContainer->Owner().ChildCount();
    containerSize = layout.step * (screens - 1);

    Vec2 direction{};
    direction[axis] = 1;
    screensContainer->SetAnchors(anchor::BOTTOM_LEFT, anchor::TOP_RIGHT);
    screensContainer->SetPivot(anchor::BOTTOM_LEFT);
    screensContainer->SetOffsets({}, direction * containerSize);

    positions.clear();
    for (int i = 0; i < screens; ++i) {
        const Vec2 offset = direction * (layout.step * i);
        RectTransform& page = screensContainer->Owner().Child(i).Transform();
        page.Place(layout.anchor, layout.size, layout.firstPosition + offset);
        page.SetPivot(layout.pivot);
        positions.push_back(-offset);
    }

    lerpTarget = std::clamp(lerpTarget.value_or(startingScreen - 1), 0, screens - 1);
    PlaceContent(isMoving ? reached : *lerpTarget);
    ChangeBulletsInfo(*lerpTarget);
}

Vec2 PagedScroll::FindClosestFrom(Vec2 start, const std::vector<Vec2>& positions) {
    if (positions.empty()) return start;
    return std::ranges::min(positions, {}, [start](Vec2 position) { return glm::distance(start, position); });
}

void PagedScroll::OnBeginDrag(const PointerEvent&) {
    if (positions.empty()) return;
    isDragging = true;
    startPosition = screensContainer->Position();
    fastSwipeCounter = 0;
    currentScreen = CurrentScreen();
}

void PagedScroll::OnEndDrag(const PointerEvent&) {
    if (positions.empty()) return;
    // The view was hidden or sent to a page under the finger.
    if (!std::exchange(isDragging, false)) return EaseTo(*lerpTarget);
    if (!(axis == 0 ? scrollRect->horizontal : scrollRect->vertical)) return;

    // This holds unless a fast swipe finds a page to go to.
    EaseTo(NearestScreen());
    const float travel = (startPosition - screensContainer->Position())[axis];
    const bool fastSwipe = fastSwipeCounter <= fastSwipeTarget && IsFarEnoughForFastSwipe(std::abs(travel));
    if (fastSwipe) travel > 0 ? NextScreenCommand() : PrevScreenCommand();
}

void PagedScroll::OnFrame() {
    FitPages();
    if (isLerping) Ease();
    if (isDragging) ++fastSwipeCounter;
}

void PagedScroll::OnDisable() {
    if (screensContainer && (isLerping || isDragging))
        JumpToScreen(isLerping ? *lerpTarget : NearestScreen());
}

void PagedScroll::BindButtons(const Ref<Object>& next, const Ref<Object>& previous) {
    if (next) next->Get<Button>().onClick.Add(*this, &PagedScroll::NextScreen);
    if (previous) previous->Get<Button>().onClick.Add(*this, &PagedScroll::PreviousScreen);
}

void PagedScroll::ShowButtonsFor(int page, const Ref<Object>& next, const Ref<Object>& previous) const {
    if (next) next->SetActive(page < screens - 1);
    if (previous) previous->SetActive(page > 0);
}

void PagedScroll::FitPages() {
    if (!FindContent()) return;
    Ui().UpdateLayout();
    if (MeasurePages() != layout || screensContainer->Owner().ChildCount() != std::ssize(positions)) {
        DistributePages();
    }
}

bool PagedScroll::FindContent() {
    if (!scrollRect) scrollRect = Owner().Find<ScrollView>();
    if (!scrollRect) return false;
    scrollRect->inertia = scrollRect->followsWheel = false;
    screensContainer = scrollRect->content;
    return screensContainer && screensContainer->Owner().ChildCount() > 0;
}

void PagedScroll::PlaceContent(float page) {
    // The scroll view must hear of the jump, but it rounds where the content lands.
    scrollRect->SetNormalizedPosition(Vec2(screens > 1 ? page / (screens - 1) : 0));
    Vec2 position{};
    position[axis] = -page * layout.step;
    screensContainer->SetPosition(position);
}

void PagedScroll::EaseTo(int page) {
    lerpTarget = page;
    isLerping = true;
}

void PagedScroll::Ease() {
    const Vec2 target = positions[*lerpTarget];
    const Vec2 eased = Lerp(screensContainer->Position(), target, FrameTime() * EASE_RATE);
    const float left = glm::distance(eased, target);
    isLerping = left >= REST_DISTANCE;
    screensContainer->SetPosition(isLerping ? eased : target);
    if (left < BULLET_DISTANCE) ChangeBulletsInfo(*lerpTarget);
}

int PagedScroll::NearestScreen() const {
    const Vec2 nearest = FindClosestFrom(screensContainer->Position(), positions);
    return static_cast<int>(std::ranges::find(positions, nearest) - positions.begin());
}

}  // namespace foundation
