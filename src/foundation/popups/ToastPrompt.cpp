#include "foundation/popups/ToastPrompt.h"

#include <utility>

#include "engine/ui/graphics/AlphaGroup.h"

namespace foundation {

void ToastPrompt::Show(float showDur, Action onEndAction) {
    Owner().SetActive(true);
    Restart(showTask, ShowFor(showDur, std::move(onEndAction)));
}

Task ToastPrompt::ShowFor(float showDur, Action onEndAction) {
    auto& group = Owner().GetOrAdd<AlphaGroup>();
    for (float t = 0; t < 1;) {
        group.SetAlpha(t);
        t += FrameTime() / TRANSITION_DURATION;
        co_await NextFrame();
    }
    group.SetAlpha(1);

    co_await Seconds(showDur);

    for (float t = 1; t > 0;) {
        group.SetAlpha(t);
        t -= FrameTime() / TRANSITION_DURATION;
        co_await NextFrame();
    }
    Owner().SetActive(false);
    if (onEndAction) onEndAction();
}

}  // namespace foundation
