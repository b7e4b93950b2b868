#include "foundation/scrolling/GenerateInfiniteScroll.h"

namespace foundation {
namespace {

// From the top edge.
constexpr float FRONT_LIMIT = 100;
constexpr float BACK_LIMIT = -400;

}  // namespace

GenerateInfiniteScroll::GenerateInfiniteScroll()
    : EndlessScroll(Axis::Vertical, {.flickFactor = 1.2f, .snapSeconds = {0.4f, 0.3f, 0.2f, 0.1f, 0.05f}}) {}

void GenerateInfiniteScroll::OnBeginDrag(const PointerEvent& event) {
    LogDebug("On Begin Drag");
    EndlessScroll::OnBeginDrag(event);
}

void GenerateInfiniteScroll::OnEndDrag(const PointerEvent& event) {
    LogDebug("On End Drag {}", holdTiming);
    EndlessScroll::OnEndDrag(event);
}

void GenerateInfiniteScroll::OnBuilt() {
    LogDebug("{}", firstPositionObj->OffsetMin().y);
    RectTransform& background = centerBackground->Transform();
    background.SetWorldPosition({background.WorldPosition().x, MiddleItem().WorldPosition().y});
    centerButton->Transform().SetWorldPosition(background.WorldPosition());
}

bool GenerateInfiniteScroll::IsPastFront(const RectTransform& thirdItem) const {
    return CenterOf(thirdItem) > FRONT_LIMIT;
}

bool GenerateInfiniteScroll::IsPastBack(const RectTransform& thirdItem) const {
    return thirdItem.OffsetMin().y - thirdItem.Size().y / 2 < BACK_LIMIT;
}

void GenerateInfiniteScroll::activateCenterObject(bool hidden) {
    EndlessScroll::activateCenterObject(hidden);
    centerBackground->Owner().SetActive(!hidden);
}

}  // namespace foundation
