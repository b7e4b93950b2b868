/*
 * Centres the camera's viewport, leaving bars at the sides of a wider screen, or above and below
 * on a narrower one.
 */
#include "foundation/fitting/FixedAspectRatio.h"

#include "engine/world/Camera.h"
#include "foundation/fitting/ScreenShape.h"

namespace foundation {

void FixedAspectRatio::OnStart() {
    // For a 9:16 reference on a 3:4 screen this is 0.75, so the viewport runs from 0.125 to 0.875
    // across.
    const float tallness = REFERENCE_ASPECT / ScreenAspect();
    const Vec2 size = tallness < 1 ? Vec2{tallness, 1} : Vec2{1, 1 / tallness};
    Owner().Get<Camera>().viewport = Rect::Of((1.0f - size) / 2.0f, size);
}

}  // namespace foundation
