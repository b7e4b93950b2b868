#pragma once

#include "foundation/scrolling/EndlessScroll.h"

namespace foundation {

/// An endless row behind a mask, which arrow buttons can step through as well. It is made for a first slot
/// that is anchored to the left edge and lies half beyond it.
class GenerateInfiniteHorizontalScroll : public EndlessScroll {
public:
    GenerateInfiniteHorizontalScroll();

    Ref<Object> maskObj;

    /// Brings the item on that side to the middle.
    void shiftRight();
    void shiftLeft();

private:
    float Step() const override { return firstPositionObj->Size().x + spacing; }
    void OnBuilt() override;
    bool IsPastFront(const RectTransform& thirdItem) const override;
    bool IsPastBack(const RectTransform& thirdItem) const override;

    float outOfMaskPos = 0;
};

}  // namespace foundation
