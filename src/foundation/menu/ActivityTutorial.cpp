/*
 * Shows the tutorial panel and can ease the exercise buttons to a set height meanwhile.
 */
#include "foundation/menu/ActivityTutorial.h"

namespace foundation {

constexpr float SCROLL_SECONDS = 0.5f;

void ActivityTutorial::ShowTutorial(bool hasCloseButton, bool scrollToTutorialBtn) {
    closeBtn->SetActive(hasCloseButton);
    if (scrollToTutorialBtn) Start(ScrollExerciseButtons());
    panel->SetActive(true);
}

Task ActivityTutorial::ScrollExerciseButtons() {
    const float from = exerciseButtons->Position().y;
    for (float t = 0; t < 1;) {
        exerciseButtons->SetPosition({0, Lerp(from, ySnapToOnTutorialShow, EaseInOut(t))});
        t += FrameTime() / SCROLL_SECONDS;
        co_await NextFrame();
    }
    // The last step can carry `t` past 1 and end the loop short of the target, so the exact
    // position is set here.
    exerciseButtons->SetPosition({0, ySnapToOnTutorialShow});
}

}  // namespace foundation
