#include "exercises/session/BlinkingUI.h"

#include <cmath>

#include "foundation/localisation/TextHandler.h"

namespace exercises {
namespace {

constexpr float HOLD_SECONDS = 3;

}  // namespace

void BlinkingUI::OnStart() {
    UseLocalizedFont(*blinkText);
}

void BlinkingUI::StartBlink(const std::string& text, float blinkSpeed) {
    blinkText->SetText(Localized(text.empty() ? "UI_KelviruneDisconnected" : text));
    StopBlink();
    Restart(blinkTask, Blink(blinkSpeed));
}

void BlinkingUI::StopBlink() {
    parent->SetActive(false);
    canvasGroup->SetAlpha(0);
    blinkTask.Stop();
}

Task BlinkingUI::Blink(float blinkSpeed) {
    parent->SetActive(true);
    for (float elapsed = 0; parent->IsActive() && elapsed < blinkTimeLimit; elapsed += FrameTime()) {
        const auto phase = static_cast<float>(std::fmod(Time().gameTime * blinkSpeed, 2));
        canvasGroup->SetAlpha(1 - std::abs(phase - 1));
        co_await NextFrame();
    }
    // Held by the same task, so that the hold of an earlier loss cannot cut a later one's banner short.
    canvasGroup->SetAlpha(1);
    co_await Seconds(HOLD_SECONDS);
    StopBlink();
}

}  // namespace exercises
