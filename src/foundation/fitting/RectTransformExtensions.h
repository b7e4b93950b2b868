#pragma once

#include "foundation/Prelude.h"

/// Each moves one edge of a rectangle to a distance inward from its anchor, and leaves the other three.
namespace foundation::RectTransformExtensions {

inline void SetTop(RectTransform& rect, float top) {
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -top});
}

inline void SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
}

inline void SetLeft(RectTransform& rect, float left) {
    rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax());
}

inline void SetRight(RectTransform& rect, float right) {
    rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y});
}

}  // namespace foundation::RectTransformExtensions
