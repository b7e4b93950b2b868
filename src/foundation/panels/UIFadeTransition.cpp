#include "foundation/panels/UIFadeTransition.h"

namespace foundation {

void UIFadeTransition::SetInactive() {
    if (!Owner().IsActive()) return;
    fadeinTask.Stop();
    Restart(fadeoutTask, FadeOut());
}

Task UIFadeTransition::FadeIn() {
    for (float t = 0; t < 1;) {
        cg->SetAlpha(easeOutCurve(t));
        t += FrameTime() / fadeinDuration;
        co_await NextFrame();
    }
    cg->SetAlpha(1);
}

Task UIFadeTransition::FadeOut() {
    for (float t = cg->Alpha(); t > 0;) {
        cg->SetAlpha(easeOutCurve(t));
        t -= FrameTime() / fadeoutDuration;
        co_await NextFrame();
    }
    Owner().SetActive(false);
}

}  // namespace foundation
