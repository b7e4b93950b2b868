#pragma once

#include "foundation/scrolling/EndlessScroll.h"

namespace foundation {

/// An endless column. It is made for a first slot about 200 high that hangs from the top edge.
class GenerateInfiniteScroll : public EndlessScroll {
public:
    GenerateInfiniteScroll();

    /// Behind the middle item while the column rests.
    Ref<Graphic> centerBackground;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    float Step() const override { return firstPositionObj->OffsetMin().y - spacing; }
    void OnBuilt() override;
    bool IsPastFront(const RectTransform& thirdItem) const override;
    bool IsPastBack(const RectTransform& thirdItem) const override;
    void activateCenterObject(bool hidden) override;
};

}  // namespace foundation
