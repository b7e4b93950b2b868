/*
 * Times a press and, once it has lasted long enough, fades a hint in, holds it and fades it out,
 * all in one task guarded by two flags.
 */
#include "foundation/widgets/ShowOnHold.h"

#include "engine/Input.h"
#include "engine/ui/graphics/AlphaGroup.h"

namespace foundation {
namespace {

constexpr float FADE_IN_SECONDS = 0.5f;
constexpr float FADE_OUT_SECONDS = 1;

}  // namespace

void ShowOnHold::OnStartHold() {
    // A press during the wait or the showing is ignored, so neither starts over.
    if (!startedShowing && !isHolding) Restart(holdTask, WatchHold());
}

void ShowOnHold::OnDisable() {
    StopAllTasks();
    if (startedShowing) Owner().Get<AlphaGroup>().SetAlpha(0);
    // The stopped task can't reset these itself, and a flag left set would block later presses.
    startedShowing = isHolding = false;
}

Task ShowOnHold::WatchHold() {
    isHolding = true;
    float held = 0;
    while (Input().IsPointerDown() && held < targetHoldTime) {
        co_await NextFrame();
        held += FrameTime();
    }
    isHolding = false;
    if (held >= targetHoldTime) co_await ShowHint();
}

Task ShowOnHold::ShowHint() {
    startedShowing = true;
    auto& hint = Owner().Get<AlphaGroup>();
    for (float alpha = 0; alpha < 1; alpha += FrameTime() / FADE_IN_SECONDS) {
        hint.SetAlpha(alpha);
        co_await NextFrame();
    }
    hint.SetAlpha(1);
    co_await Seconds(showActiveTime);
    for (float alpha = 1; (alpha -= FrameTime() / FADE_OUT_SECONDS) > 0;) {
        hint.SetAlpha(alpha);
        co_await NextFrame();
    }
    hint.SetAlpha(0);
    startedShowing = false;
}

}  // namespace foundation
