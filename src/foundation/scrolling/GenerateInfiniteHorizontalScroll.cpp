#include "foundation/scrolling/GenerateInfiniteHorizontalScroll.h"

#include <cmath>

namespace foundation {
namespace {

constexpr float SHIFT_SECONDS = 0.4f;

}  // namespace

GenerateInfiniteHorizontalScroll::GenerateInfiniteHorizontalScroll()
    : EndlessScroll(Axis::Horizontal,
                    {.flickFactor = 0.8f, .snapSeconds = {0.4f, 0.35f, 0.25f, 0.15f, 0.1f}}) {}

void GenerateInfiniteHorizontalScroll::shiftRight() {
    Shift(-firstPositionObj->Size().x, SHIFT_SECONDS);
}

void GenerateInfiniteHorizontalScroll::shiftLeft() {
    Shift(firstPositionObj->Size().x, SHIFT_SECONDS);
}

void GenerateInfiniteHorizontalScroll::OnBuilt() {
    for (const auto& item : buttonObjects) item->Owner().SetParent(*maskObj, Object::Keep::WorldPosition);
    LogDebug("Middle position is {}", CenterOf(MiddleItem()));
    outOfMaskPos = 2 * std::abs(ThirdItem().OffsetMin().x);
    centerButton->Transform().SetWorldPosition(MiddleItem().WorldPosition());
}

bool GenerateInfiniteHorizontalScroll::IsPastFront(const RectTransform& thirdItem) const {
    return thirdItem.OffsetMin().x < -outOfMaskPos;
}

bool GenerateInfiniteHorizontalScroll::IsPastBack(const RectTransform& thirdItem) const {
    return thirdItem.OffsetMin().x > 0;
}

}  // namespace foundation
