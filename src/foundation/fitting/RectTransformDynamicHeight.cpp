/*
 * Copies values out of one prepared rectangle, position and size from `fixedRT` or edge offsets
 * from `stretchyRT`, with its anchors, so a source that changes later is not followed.
 */
#include "foundation/fitting/RectTransformDynamicHeight.h"

#include "foundation/fitting/ScreenShape.h"

namespace foundation {

void RectTransformDynamicHeight::OnCreate() {
    if (IsTallScreen()) {
        rectTransform->SetPosition(fixedRT->Position());
        rectTransform->SetSizeDelta(fixedRT->SizeDelta());
        rectTransform->SetAnchors(fixedRT->AnchorMin(), fixedRT->AnchorMax());
    } else {
        rectTransform->SetOffsets(stretchyRT->OffsetMin(), stretchyRT->OffsetMax());
        rectTransform->SetAnchors(stretchyRT->AnchorMin(), stretchyRT->AnchorMax());
    }
}

}  // namespace foundation
