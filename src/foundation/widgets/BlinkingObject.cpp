/*
 * Raises the alpha from 0 to 1 in 0.75 seconds, then swings it between 1 and about 0.1.
 */
#include "foundation/widgets/BlinkingObject.h"

namespace foundation {
namespace {

constexpr float RISE_SECONDS = 0.75f;
constexpr float DIMMEST = 0.1f;

}  // namespace

void BlinkingObject::OnEnable() {
    // If `step` is still -1 from before, the first frame turns it upward, because `t` is then
    // below `DIMMEST`.
    t = 0;
    canvasGroup->SetAlpha(0);
}

void BlinkingObject::OnFrame() {
    if (!blink) return;
    t += FrameTime() * step / RISE_SECONDS;
    canvasGroup->SetAlpha(t);
    if (t < DIMMEST) step = 1;
    if (t > 1) step = -1;
}

}  // namespace foundation
